#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the app's Thaana font from Debian's Noto Sans Thaana.

The Debian font has no GSUB table, and Qt 6.4 refuses a font for a script unless its GSUB
names that script ("OpenType support missing for script"), so Thaana text draws as boxes.
This adds a GSUB whose script list names 'thaa' (and DFLT) with no lookups, which changes no
glyph, and renames the family: the SIL Open Font License asks a modified font not to carry the
original's name. The licence text goes beside the font.

Usage: make_thaana_font.py SOURCE.ttf DEBIAN_COPYRIGHT OUT_DIR
"""
import os
import sys

from fontTools.ttLib import TTFont, newTable
from fontTools.ttLib.tables import otTables

FAMILY = "Kelvaro Thaana"
POSTSCRIPT = "KelvaroThaana"


def script_record(tag):
    record = otTables.ScriptRecord()
    record.ScriptTag = tag
    record.Script = otTables.Script()
    record.Script.DefaultLangSys = otTables.DefaultLangSys()
    record.Script.DefaultLangSys.ReqFeatureIndex = 0xFFFF
    record.Script.DefaultLangSys.FeatureIndex = []
    record.Script.DefaultLangSys.FeatureCount = 0
    record.Script.DefaultLangSys.LookupOrder = None
    record.Script.LangSysRecord = []
    record.Script.LangSysCount = 0
    return record


def add_empty_gsub(font):
    gsub = newTable("GSUB")
    gsub.table = otTables.GSUB()
    gsub.table.Version = 0x00010000
    gsub.table.ScriptList = otTables.ScriptList()
    gsub.table.ScriptList.ScriptRecord = [script_record("DFLT"), script_record("thaa")]
    gsub.table.ScriptList.ScriptCount = 2
    gsub.table.FeatureList = otTables.FeatureList()
    gsub.table.FeatureList.FeatureRecord = []
    gsub.table.FeatureList.FeatureCount = 0
    gsub.table.LookupList = otTables.LookupList()
    gsub.table.LookupList.Lookup = []
    gsub.table.LookupList.LookupCount = 0
    font["GSUB"] = gsub


def rename(font, style):
    names = {
        1: FAMILY,
        2: style,
        3: f"{POSTSCRIPT}-{style}; built by Kelvaro from Noto Sans Thaana",
        4: f"{FAMILY} {style}",
        6: f"{POSTSCRIPT}-{style}",
        16: FAMILY,
        17: style,
    }
    table = font["name"]
    for record in list(table.names):
        if record.nameID in names or record.nameID in (21, 22):
            table.removeNames(nameID=record.nameID)
    for name_id, text in names.items():
        table.setName(text, name_id, 3, 1, 0x409)
        table.setName(text, name_id, 1, 0, 0)


def ofl_text(copyright_path):
    """The OFL's text from the Debian copyright file (its 'License: OFL-1.1' paragraph)."""
    lines = open(copyright_path, encoding="utf-8").read().splitlines()
    out = []
    for i, line in enumerate(lines):
        # The stand-alone licence paragraph: its text follows on indented lines.
        if line == "License: OFL-1.1" and i + 1 < len(lines) and lines[i + 1].startswith(" "):
            for body in lines[i + 1:]:
                if not body.startswith(" "):
                    break
                out.append("" if body == " ." else body[1:])
            break
    if len(out) < 20:
        sys.exit(f"no OFL text found in {copyright_path}")
    return "\n".join(out) + "\n"


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    source, copyright_path, out_dir = sys.argv[1:]
    os.makedirs(out_dir, exist_ok=True)
    font = TTFont(source)
    if "GSUB" not in font:
        add_empty_gsub(font)
    rename(font, "Regular")
    font.save(os.path.join(out_dir, f"{POSTSCRIPT}-Regular.ttf"))
    with open(os.path.join(out_dir, "OFL.txt"), "w", encoding="utf-8") as out:
        out.write(f"{FAMILY} is Noto Sans Thaana (Copyright 2018 Google Inc.) with a GSUB\n"
                  "table naming the Thaana script added, under a new name as the licence\n"
                  "asks of a modified font.\n\n")
        out.write(ofl_text(copyright_path))


if __name__ == "__main__":
    main()
