"""Renders a DXF drawing to a picture with ezdxf's drawing add-on (matplotlib), for
looking at what the program wrote.

Usage: /usr/bin/python3 render_dxf.py DRAWING.dxf PICTURE.png [DPI]

The drawing is read with ezdxf.recover, which decodes the \\U+XXXX escapes of the texts.
Its text font SimSun is drawn with WenQuanYi Micro Hei (fonts-wqy-microhei), as a desktop
without SimSun substitutes it.
"""

import sys

import matplotlib

matplotlib.use("Agg")

from ezdxf import recover
from ezdxf.addons.drawing import matplotlib as draw
from ezdxf.tools import fonts


def main(source, target, dpi=200):
    fonts.load()
    fonts.font_face_cache["simsun.ttc"] = fonts.FontFace(
        ttf="wqy-microhei.ttc", family="WenQuanYi Micro Hei"
    )
    doc, auditor = recover.readfile(source)
    if auditor.has_errors:
        for error in auditor.errors:
            print(error.message, file=sys.stderr)
    draw.qsave(doc.modelspace(), target, bg="#FFFFFF", dpi=dpi)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 200)
