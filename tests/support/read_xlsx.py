"""Reads a workbook with openpyxl and prints what a test compares, as JSON.

Usage: /usr/bin/python3 read_xlsx.py BOOK.xlsx

For the first worksheet: its name, dimensions and every cell that holds a value or a
style, in row order, with its value (a date as "YYYY-MM-DD"), type ("s" text, "n" number,
"d" date, "blank"), number format, font name and size, border styles (left, right,
top, bottom; null where none) and whether it wraps; the columns given a width (from, to,
width in characters, hidden). For the workbook: the application and its version that
docProps/app.xml names.
"""

import datetime
import json
import sys
import xml.etree.ElementTree as ElementTree
import zipfile

import openpyxl

EXTENDED = "{http://schemas.openxmlformats.org/officeDocument/2006/extended-properties}"


def application(path):
    with zipfile.ZipFile(path) as book:
        root = ElementTree.fromstring(book.read("docProps/app.xml"))
    return root.findtext(EXTENDED + "Application"), root.findtext(EXTENDED + "AppVersion")


def value_of(cell):
    v = cell.value
    if v is None:
        return None, "blank"
    if isinstance(v, datetime.datetime):
        return v.date().isoformat(), "d"
    if isinstance(v, datetime.date):
        return v.isoformat(), "d"
    if isinstance(v, bool):
        return v, "b"
    if isinstance(v, (int, float)):
        return float(v), "n"
    return v, "s"


def main(path):
    book = openpyxl.load_workbook(path)
    sheet = book.worksheets[0]
    cells = []
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is None and not cell.has_style:
                continue
            value, kind = value_of(cell)
            border = cell.border
            cells.append(
                {
                    "row": cell.row,
                    "col": cell.column,
                    "value": value,
                    "type": kind,
                    "format": cell.number_format,
                    "font": cell.font.name,
                    "size": float(cell.font.sz) if cell.font.sz is not None else None,
                    "border": [
                        border.left.style,
                        border.right.style,
                        border.top.style,
                        border.bottom.style,
                    ],
                    "wrap": bool(cell.alignment.wrap_text),
                }
            )
    columns = [
        {
            "min": dim.min,
            "max": dim.max,
            "width": dim.width,
            "hidden": bool(dim.hidden),
        }
        for dim in sheet.column_dimensions.values()
        if dim.customWidth or dim.hidden
    ]
    app, version = application(path)
    json.dump(
        {
            "sheets": book.sheetnames,
            "maxRow": sheet.max_row,
            "maxCol": sheet.max_column,
            "cells": cells,
            "columns": columns,
            "application": app,
            "appVersion": version,
        },
        sys.stdout,
        ensure_ascii=False,
    )


if __name__ == "__main__":
    main(sys.argv[1])
