#!/usr/bin/env python3
"""Reads an exported workbook (.xlsx) or document (.docx) as a user's tools
would and prints what they see, one item a line, fields separated by tabs.
Tabs, line ends and backslashes inside texts are written as \\t, \\n, \\r
and \\\\.

  office_check.py xlsx FILE   C <cell> <n|s> <bold> <italic> <size> <number format> <value>
  office_check.py docx FILE   P <paragraph> <text>
                              R <paragraph> <bold> <italic> <size> <text>
                              T <paragraph> <tab stop positions in pt, comma-separated>

When soffice is on the path, the file is also converted headless (to csv or
text) and the result printed as one line: O <text>.
The exit status is not 0 when the file cannot be read.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
import zipfile


def escaped(text):
    return (str(text).replace("\\", "\\\\").replace("\t", "\\t")
            .replace("\n", "\\n").replace("\r", "\\r"))


def flag(value):
    return "1" if value else "0"


def number(value):
    if isinstance(value, float) and value.is_integer():
        return "%d" % value if abs(value) < 1e15 else repr(value)
    return repr(value) if isinstance(value, float) else str(value)


def check_xlsx(path):
    import openpyxl
    sheet = openpyxl.load_workbook(path).worksheets[0]
    # Only the cells the file holds: a cell in the sheet's last row must not
    # make the reader walk a million empty rows.
    for _, cell in sorted(sheet._cells.items()):
        if cell.value is None:
            continue
        kind = "n" if cell.data_type == "n" else "s"
        value = number(cell.value) if kind == "n" else cell.value
        print("\t".join(["C", cell.coordinate, kind, flag(cell.font.b), flag(cell.font.i),
                         "%g" % (cell.font.sz or 0), cell.number_format, escaped(value)]))


def check_docx(path):
    import docx
    # Every XML part must parse on its own, as any zip and XML tool reads it.
    with zipfile.ZipFile(path) as package:
        for name in package.namelist():
            if name.endswith(".xml") or name.endswith(".rels"):
                ElementTree.fromstring(package.read(name))
    document = docx.Document(path)
    for index, paragraph in enumerate(document.paragraphs):
        print("\t".join(["P", str(index), escaped(paragraph.text)]))
        for run in paragraph.runs:
            size = run.font.size.pt if run.font.size is not None else 0
            print("\t".join(["R", str(index), flag(run.bold), flag(run.italic), "%g" % size,
                             escaped(run.text)]))
        stops = [("%g" % stop.position.pt) for stop in paragraph.paragraph_format.tab_stops]
        print("\t".join(["T", str(index), ",".join(stops)]))


def convert_with_soffice(kind, path):
    office = shutil.which("soffice")
    if not office:
        return
    target = "csv" if kind == "xlsx" else "txt:Text (encoded):UTF8"
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([office, "--headless", "-env:UserInstallation=file://" + folder + "/profile",
                        "--convert-to", target, "--outdir", folder, path],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
        stem = os.path.splitext(os.path.basename(path))[0]
        converted = os.path.join(folder, stem + (".csv" if kind == "xlsx" else ".txt"))
        with open(converted, encoding="utf-8", errors="replace") as text:
            print("\t".join(["O", escaped(text.read())]))


def main():
    kind, path = sys.argv[1], sys.argv[2]
    if kind == "xlsx":
        check_xlsx(path)
    elif kind == "docx":
        check_docx(path)
    else:
        sys.exit("unknown kind " + kind)
    convert_with_soffice(kind, path)


if __name__ == "__main__":
    main()
