#!/usr/bin/env python3
"""Every shipped language has every text of the clock, with its placeholders.

lupdate runs over the sources as the build runs it, into copies of the shipped
.ts files, so a text added to the code without its translation fails here.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET
from pathlib import Path

SOURCE = Path(sys.argv.pop(1))
LUPDATE = sys.argv.pop(1)
FOLDERS = sys.argv.pop(1).split(";")
TRANSLATIONS = SOURCE / "translations"


def shipped():
    lines = (TRANSLATIONS / "SHIPPED").read_text(encoding="utf-8").splitlines()
    return [line.strip() for line in lines if line.strip() and not line.startswith("#")]


def placeholders(text):
    # %n may be left out of a plural form ("ein Alarm"); %1 to %9 may not.
    return set(re.findall(r"%[1-9]", text or ""))


def problems_of(ts_file):
    problems = []
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            forms = [f.text for f in translation.findall("numerusform")] or [translation.text]
            where = f"{name}: {source!r}"
            if translation.get("type") in ("unfinished", "vanished", "obsolete") or not all(forms):
                problems.append(f"{where} has no translation")
                continue
            for form in forms:
                if placeholders(form) != placeholders(source):
                    problems.append(f"{where}: {form!r} changes the placeholders")
                if "&" in re.sub(r"&&", "", source) and "&" not in form:
                    problems.append(f"{where}: {form!r} drops the keyboard accelerator")
    return problems


class ShippedLanguages(unittest.TestCase):
    def test_shipped_languages_have_their_files(self):
        for language in shipped():
            self.assertTrue((TRANSLATIONS / f"talvoran-clock_{language}.ts").is_file(), language)

    def test_every_text_is_translated_in_every_shipped_language(self):
        with tempfile.TemporaryDirectory() as folder:
            for language in shipped():
                copy = Path(folder) / f"talvoran-clock_{language}.ts"
                shutil.copy(TRANSLATIONS / copy.name, copy)
                subprocess.run([LUPDATE, "-silent", "-no-obsolete", *[str(SOURCE / f) for f in FOLDERS],
                                "-ts", str(copy)], check=True)
                with self.subTest(language=language):
                    self.assertEqual(problems_of(copy), [])


class Checker(unittest.TestCase):
    """The check itself finds what it is there for."""

    def check(self, message):
        with tempfile.NamedTemporaryFile("w", suffix=".ts", encoding="utf-8") as ts:
            ts.write(f'<TS version="2.1" language="de"><context><name>C</name>{message}</context></TS>')
            ts.flush()
            return problems_of(ts.name)

    def test_faults_found(self):
        cases = {
            "unfinished": '<message><source>Quit</source><translation type="unfinished"/></message>',
            "placeholder lost": "<message><source>in %1</source><translation>in</translation></message>",
            "accelerator lost": "<message><source>&amp;Quit</source><translation>Beenden</translation></message>",
            "plural form empty": '<message numerus="yes"><source>%n s</source><translation>'
            "<numerusform>%n s</numerusform><numerusform></numerusform></translation></message>",
        }
        for name, message in cases.items():
            with self.subTest(name):
                self.assertEqual(len(self.check(message)), 1)
        ok = '<message><source>&amp;Quit %1</source><translation>&amp;Beenden %1</translation></message>'
        self.assertEqual(self.check(ok), [])


if __name__ == "__main__":
    unittest.main()
