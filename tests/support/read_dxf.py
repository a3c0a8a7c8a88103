"""Reads a DXF drawing with ezdxf and prints what a test compares, as JSON.

Usage: /usr/bin/python3 read_dxf.py DRAWING.dxf

The drawing is read strictly (ezdxf.readfile) and audited; texts are given as the file
holds them ("raw") and with their \\U+XXXX escapes decoded ("text"), with the width
ezdxf measures for the decoded text ("width") by its font-less measure, whatever fonts the
machine has: every character as wide as the text is high, times its width factor.
"""

import json
import sys

import ezdxf
from ezdxf.lldxf.encoding import decode_dxf_unicode
from ezdxf.tools.text_size import text_size


def xy(vec):
    return [vec[0], vec[1]]


def entity(e):
    kind = e.dxftype()
    out = {"type": kind, "layer": e.dxf.layer, "colour": e.dxf.color}
    if kind == "LINE":
        out.update(start=xy(e.dxf.start), end=xy(e.dxf.end))
    elif kind == "POLYLINE":
        out.update(
            closed=e.is_closed,
            is2d=e.is_2d_polyline,
            defaultWidths=[e.dxf.default_start_width, e.dxf.default_end_width],
            vertices=[
                xy(v.dxf.location) + [v.dxf.start_width, v.dxf.end_width]
                for v in e.vertices
            ],
        )
    elif kind == "TEXT":
        raw = e.dxf.text
        e.dxf.text = decode_dxf_unicode(raw)
        width = text_size(e).width
        e.dxf.text = raw
        out.update(
            raw=raw,
            text=decode_dxf_unicode(raw),
            width=width,
            insert=xy(e.dxf.insert),
            height=e.dxf.height,
            widthFactor=e.dxf.width,
            rotation=e.dxf.rotation,
            style=e.dxf.style,
            halign=e.dxf.halign,
            valign=e.dxf.valign,
        )
    return out


def main(path):
    # Matplotlib, where installed, would measure in whatever font stands in for SimSun.
    ezdxf.options.use_matplotlib = False
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    styles = {
        s.dxf.name: {"font": s.dxf.font, "bigfont": s.dxf.bigfont}
        for s in doc.styles
    }
    result = {
        "version": doc.dxfversion,
        "auditErrors": [str(e.message) for e in auditor.errors],
        "auditFixes": [str(f.message) for f in auditor.fixes],
        "styles": styles,
        "textStyle": doc.header.get("$TEXTSTYLE", ""),
        "extMin": list(doc.header.get("$EXTMIN", (0, 0, 0)))[:2],
        "extMax": list(doc.header.get("$EXTMAX", (0, 0, 0)))[:2],
        "entities": [entity(e) for e in doc.modelspace()],
    }
    json.dump(result, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
