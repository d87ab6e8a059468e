"""The documents a user reads: the Markdown manual is the manual page's own text, every link and picture is there,
and the package the README installs is the one the package script makes."""

import importlib.util
import re
import subprocess
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def load_converter():
    found = importlib.util.spec_from_file_location("manual_to_markdown", ROOT / "scripts" / "manual-to-markdown.py")
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


class Manual(unittest.TestCase):

    def test_the_markdown_manual_is_made_from_the_manual_page(self):
        converter = load_converter()
        made = converter.convert(converter.PAGE.read_text(encoding="utf-8"), converter.project_version())
        self.assertEqual(made, (ROOT / "docs" / "manual.md").read_text(encoding="utf-8"),
                         "docs/manual.md is out of date: python3 scripts/manual-to-markdown.py > docs/manual.md")

    def test_roff_becomes_markdown(self):
        converter = load_converter()
        page = "\n".join([
            '.TH TALVORAN-CLOCK 1 "" "Talvoran Clock @PROJECT_VERSION@" "User Commands"',
            ".SH OPTIONS",
            ".TP",
            ".B \\-\\-status",
            "Prints the game time",
            ".RB ( next_in ,",
            "or \\fIsilent\\fR, at",
            ".IR C:\\(rs... .",
            ".SH EXAMPLES",
            ".EX",
            "$ talvoran\\-clock \\-\\-status | jq \\(aq\\e(.game_time)\\(aq",
            ".EE",
        ])
        self.assertEqual("\n".join([
            "# talvoran-clock(1)",
            "",
            "*Talvoran Clock 2.5*: the manual page, as `man talvoran-clock` shows it.",
            "",
            "## OPTIONS",
            "",
            "- **--status**",
            "",
            "  Prints the game time",
            "  (**next\\_in**,",
            "  or *silent*, at",
            "  *C:\\\\...*.",
            "",
            "## EXAMPLES",
            "",
            "```console",
            "$ talvoran-clock --status | jq '\\(.game_time)'",
            "```",
            "",
        ]), converter.convert(page, "2.5"))

    def test_a_request_or_an_escape_it_does_not_know_is_refused_not_lost(self):
        converter = load_converter()
        for line in (".UR https://example.org", "a \\(lq quoted\\(rq word"):
            with self.subTest(line=line), self.assertRaises(converter.ManualError):
                converter.convert(f".SH NAME\n{line}\n", "1.0")


class Links(unittest.TestCase):

    def test_every_link_and_picture_of_the_documents_is_there(self):
        documents = [ROOT / "README.md", ROOT / "NEWS.md", *sorted((ROOT / "docs").glob("*.md"))]
        for document in documents:
            text = document.read_text(encoding="utf-8")
            targets = re.findall(r"\]\(([^)#\s]+)(?:#[^)]*)?\)", text)
            for target in targets:
                if re.match(r"[a-z]+:", target):
                    continue
                with self.subTest(document=document.name, target=target):
                    self.assertTrue((document.parent / target).exists(), f"{document.name} links {target}")
        readme = (ROOT / "README.md").read_text(encoding="utf-8")
        self.assertEqual(1, len(re.findall(r"!\[", readme)), "the README shows one picture")


class Install(unittest.TestCase):

    def test_the_readme_installs_the_package_that_the_package_script_makes(self):
        readme = (ROOT / "README.md").read_text(encoding="utf-8")
        installs = re.findall(r"^sudo apt install (\S+)$", readme, re.MULTILINE)
        cmake = (ROOT / "CMakeLists.txt").read_text(encoding="utf-8")
        version = re.search(r"project\(\S+ VERSION (\S+)", cmake).group(1)
        arch = subprocess.run(["dpkg", "--print-architecture"], capture_output=True, text=True,
                              check=True).stdout.strip()
        script = (ROOT / "scripts" / "package.sh").read_text(encoding="utf-8")
        # The script's own naming, with its variables filled in.
        name = re.search(r'^DEB="([^"]+)"$', script, re.MULTILINE).group(1)
        # The README shows Debian 12's build and names Debian 13's version.
        self.assertIn("PACKAGE_VERSION=$VERSION${RELEASE:++deb$RELEASE}", script)
        name = name.replace("${PACKAGE_VERSION}", version + "+deb12").replace("${ARCH}", arch)
        self.assertIn('cp "$WORK/$DEB" "dist/$DEB"', script)
        self.assertEqual([f"./dist/{name}"], installs)
        self.assertIn(f"`{version}+deb13`", readme)


if __name__ == "__main__":
    unittest.main()
