#!/usr/bin/env python3
"""Packs an input of fuzz_document_members (member texts split at byte 0x1e) into a
project file as the program lays one out, so that tests/data/document_corpus can keep
what that fuzzer found.  usage: members_to_tvr.py INPUT OUTPUT.tvr"""
import sys
import zipfile

parts = open(sys.argv[1], 'rb').read().split(b'\x1e')
with zipfile.ZipFile(sys.argv[2], 'w', zipfile.ZIP_DEFLATED) as z:
    for i, text in enumerate(parts):
        z.writestr('f.tvr%d' % (len(parts) - 1 - i), text)
