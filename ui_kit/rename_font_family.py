"""Writes a copy of a font file under another family name.

    rename_font_family.py SOURCE OUTPUT FAMILY

Used for the kit's icon font: a system that has the same font installed under its own name would
otherwise draw the kit's icons with that one (fontconfig prefers it), whatever its version.
"""
import sys

from fontTools.ttLib import TTFont


def main(source, output, family):
    font = TTFont(source)
    names = font["name"]
    for record in names.names:
        if record.nameID in (1, 16):
            record.string = family
        elif record.nameID == 4:
            record.string = family + " Regular"
        elif record.nameID == 6:
            record.string = family.replace(" ", "") + "-Regular"
        elif record.nameID == 3:
            record.string = family.replace(" ", "") + "-Regular"
    font.save(output)


if __name__ == "__main__":
    main(*sys.argv[1:])
