#!/usr/bin/env python3
"""Prints the cells of an xlsx workbook as JSON, read with openpyxl (Debian:
python3-openpyxl), as a spreadsheet program would see them: per sheet its
frozen pane, how it prints and its rows, each cell with its value, its type
(n for a number, s for text, d for a date), its number format, whether it is
bold, whether a rule is drawn under it and its horizontal alignment."""
import datetime
import json
import sys

import openpyxl


def cell_json(cell):
    value = cell.value
    if isinstance(value, (datetime.datetime, datetime.date)):
        value = value.strftime("%d.%m.%Y")
    kind = {"n": "n", "s": "s", "d": "d", "inlineStr": "s"}.get(cell.data_type, cell.data_type)
    if cell.is_date:
        kind = "d"
    return {
        "v": value,
        "t": kind,
        "f": cell.number_format,
        "b": bool(cell.font and cell.font.b),
        "u": bool(cell.border and cell.border.bottom and cell.border.bottom.style),
        "a": (cell.alignment and cell.alignment.horizontal) or "",
    }


def default_one(value):
    return 1 if value is None else int(value)


def main():
    book = openpyxl.load_workbook(sys.argv[1])
    sheets = {}
    for sheet in book.worksheets:
        sheets[sheet.title] = {
            "frozen": sheet.freeze_panes,
            "print": {
                "paper": sheet.page_setup.paperSize,
                "titleRows": sheet.print_title_rows,
                "fitToPage": bool(sheet.sheet_properties.pageSetUpPr
                                  and sheet.sheet_properties.pageSetUpPr.fitToPage),
                # Left out of the file, each is 1, the file format's default.
                "fitToWidth": default_one(sheet.page_setup.fitToWidth),
                "fitToHeight": default_one(sheet.page_setup.fitToHeight),
                "footer": sheet.oddFooter.center.text,
            },
            "rows": [[cell_json(cell) for cell in row] for row in sheet.iter_rows()],
        }
    json.dump({"order": book.sheetnames, "sheets": sheets}, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
