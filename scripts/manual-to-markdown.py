#!/usr/bin/env python3
"""Writes the manual page (desktop/talvoran-clock.1.in) as Markdown on standard output, for docs/manual.md.

The manual page is the one source of the user's manual; docs/manual.md is made from it:

    python3 scripts/manual-to-markdown.py > docs/manual.md

Only the requests and escapes the page uses are known; any other is an error, so that the page cannot grow
something the Markdown copy silently loses."""

import re
import sys
from pathlib import Path

PAGE = Path(__file__).resolve().parent.parent / "desktop" / "talvoran-clock.1.in"

ESCAPES = {r"\-": "-", r"\(rs": "\\", r"\e": "\\", r"\(aq": "'", r"\(em": "—", r"\&": "", r"\ ": " "}
FONTS = {"B": "**", "I": "*", "R": ""}


class ManualError(Exception):
    pass


def plain(text):
    """Roff's character escapes as the characters they stand for."""
    for escape in re.findall(r"\\(?:\(..|f.|.)", text):
        if escape not in ESCAPES and not re.fullmatch(r"\\f[BIR]", escape):
            raise ManualError(f"the escape {escape} is not known here: {text}")
    for escape, character in ESCAPES.items():
        text = text.replace(escape, character)
    return text


def markdown_text(text):
    """Plain text with Markdown's own characters kept as they are."""
    return re.sub(r"([\\`*_\[\]<>|])", r"\\\1", text)


def inline(text):
    """A line of running text: its \\fB, \\fI and \\fR font changes as Markdown emphasis."""
    out, font = [], "R"
    for piece in re.split(r"(\\f[BIR])", text):
        if re.fullmatch(r"\\f[BIR]", piece):
            if FONTS[font]:
                out.append(FONTS[font])
            font = piece[2]
            if FONTS[font]:
                out.append(FONTS[font])
            continue
        out.append(markdown_text(plain(piece)))
    if FONTS[font]:
        out.append(FONTS[font])
    return "".join(out).replace("****", "")


def styled(font, text):
    """Text in one font, its own font changes kept."""
    return inline(f"\\f{font}{text}\\fR")


def alternating(fonts, arguments):
    """.BR, .RB, .IR ...: the arguments in the two fonts by turns, without spaces."""
    return "".join(styled(fonts[index % 2], word) for index, word in enumerate(arguments))


def project_version():
    """The version in CMakeLists.txt's project(), which the build puts into the page."""
    cmake = (PAGE.parent.parent / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r"project\(\S+ VERSION (\S+)", cmake).group(1)


def convert(source, version):
    lines = source.splitlines()
    out = []
    indent = ""          # of the paragraph under way: list items and .RS nesting
    nesting = []         # indents saved by .RS
    tag_next = False     # the line after .TP is its tag
    example = False

    def paragraph_break():
        if out and out[-1] != "":
            out.append("")

    for number, line in enumerate(lines, 1):
        if example:
            if line == ".EE":
                out.append(indent + "```")
                out.append("")
                example = False
            else:
                out.append(indent + plain(line))
            continue
        if not line.startswith("."):
            text = inline(line)
            if tag_next:
                paragraph_break()
                out.append(f"{indent}- {text}")
                out.append("")
                indent = indent + "  "
                tag_next = False
            else:
                out.append(indent + text)
            continue
        request, _, rest = line[1:].partition(" ")
        # Roff's own argument splitting: spaces, or a double-quoted argument.
        arguments = [quoted or bare for quoted, bare in re.findall(r'"([^"]*)"|(\S+)', rest)]
        if request == "TH":
            title, section = arguments[0].lower(), arguments[1]
            out.append(f"# {title}({section})")
            out.append("")
            out.append(f"*{markdown_text(arguments[3].replace('@PROJECT_VERSION@', version))}*: "
                       "the manual page, as `man talvoran-clock` shows it.")
        elif request in ("nh",):
            continue
        elif request in ("SH", "SS"):
            indent, nesting = "", []
            paragraph_break()
            level = "##" if request == "SH" else "###"
            out.append(f"{level} {markdown_text(plain(' '.join(arguments)))}")
            out.append("")
        elif request in ("PP", "P"):
            indent = nesting[-1] if nesting else ""
            paragraph_break()
        elif request == "TP":
            indent = nesting[-1] if nesting else ""
            tag_next = True
        elif request == "IP":
            paragraph_break()
            base = nesting[-1] if nesting else ""
            if arguments:
                out.append(f"{base}{markdown_text(plain(arguments[0]))} ")
                indent = base + "   "
                tag_next = False
                out[-1] = out[-1].rstrip() + " "
                # The item's text follows on the same Markdown line.
                out.append("\0join")
            else:
                indent = indent if indent else base + "  "
        elif request == "RS":
            nesting.append(indent)
        elif request == "RE":
            indent = nesting.pop() if nesting else ""
            paragraph_break()
        elif request == "br":
            if out and out[-1]:
                out[-1] += "\\"
        elif request == "EX":
            paragraph_break()
            out.append(indent + "```console")
            example = True
        elif request in ("B", "I"):
            text = styled(request, " ".join(arguments))
            if tag_next:
                paragraph_break()
                out.append(f"{indent}- {text}")
                out.append("")
                indent = indent + "  "
                tag_next = False
            else:
                out.append(indent + text)
        elif re.fullmatch(r"[BIR][BIR]", request):
            text = alternating(request, arguments)
            if tag_next:
                paragraph_break()
                out.append(f"{indent}- {text}")
                out.append("")
                indent = indent + "  "
                tag_next = False
            else:
                out.append(indent + text)
        else:
            raise ManualError(f"line {number}: the request .{request} is not known here")

    # An .IP item's first line joins its label.
    joined = []
    for line in out:
        if joined and joined[-1] == "\0join":
            joined.pop()
            joined[-1] = joined[-1] + line.lstrip()
        else:
            joined.append(line)
    text = "\n".join(joined).rstrip() + "\n"
    return re.sub(r"\n{3,}", "\n\n", text)


def main():
    try:
        sys.stdout.write(convert(PAGE.read_text(encoding="utf-8"), project_version()))
    except ManualError as error:
        print(f"{PAGE}: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
