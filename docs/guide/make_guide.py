#!/usr/bin/python3
"""Usage: make_guide.py VERSION OUTPUT. Typesets guide.md as a PDF."""
import pathlib
import sys

import markdown
import weasyprint

version, output = sys.argv[1:]
folder = pathlib.Path(__file__).resolve().parent
text = (folder / "guide.md").read_text("utf-8").replace("@VERSION@", version)
body = markdown.markdown(text, extensions=["attr_list", "smarty", "tables"])
page = f'<html lang="en"><title>Vellumatrix User\'s Guide</title><body>{body}</body></html>'

# WeasyPrint would leave out a missing picture with no more than a line in its log.
tree = weasyprint.HTML(string=page, base_url=str(folder / "guide.md"))
for picture in tree.etree_element.iter("img"):
    if not (folder / picture.get("src")).is_file():
        sys.exit(f"guide.md shows {picture.get('src')}, which is missing")
tree.write_pdf(output, stylesheets=[str(folder / "guide.css")])
