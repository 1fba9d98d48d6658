"""tools/balance on two short seeded runs: the page, its images and its tables."""

import base64
import subprocess
import sys
import tempfile
from html.parser import HTMLParser
from pathlib import Path


class Tables(HTMLParser):
    """Every table of the page as its header cells and rows of cells; every image source."""

    def __init__(self):
        super().__init__()
        self.tables = {}
        self.images = []
        self._table = None
        self._row = None
        self._cell = None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "table":
            self._table = self.tables.setdefault(attrs.get("id", f"table{len(self.tables)}"), [])
        elif tag == "tr" and self._table is not None:
            self._row = []
        elif tag in ("td", "th") and self._row is not None:
            self._cell = ""
        elif tag == "img":
            self.images.append(attrs.get("src", ""))

    def handle_data(self, data):
        if self._cell is not None:
            self._cell += data

    def handle_endtag(self, tag):
        if tag in ("td", "th") and self._row is not None:
            self._row.append(self._cell)
            self._cell = None
        elif tag == "tr" and self._table is not None:
            self._table.append(self._row)
            self._row = None
        elif tag == "table":
            self._table = None


def main(binary, tool):
    png = b"\x89PNG\r\n\x1a\n"
    with tempfile.TemporaryDirectory() as scratch:
        out = Path(scratch) / "page"
        done = subprocess.run([sys.executable, tool, "--seeds", "2", "--game-seconds", "300", "--binary", binary,
                               "--out", str(out), "--jobs", "2"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              text=True)
        assert done.returncode == 0, done.stdout
        for name in ("levels", "cash", "purchases", "waits"):
            image = out / f"{name}.png"
            assert image.exists() and image.read_bytes().startswith(png), f"{image} is not a PNG"
        page = Tables()
        page.feed((out / "index.html").read_text())
        assert len(page.images) == 4, page.images
        for src in page.images:
            assert base64.b64decode(src.split(",", 1)[1]).startswith(png), "an embedded image is not a PNG"
        assert set(page.tables) == {"table-levels", "table-cash", "table-purchases", "table-waits"}, page.tables
        for table_id, rows in page.tables.items():
            header = rows[0]
            assert all(len(row) == len(header) for row in rows), f"{table_id}: ragged rows"
        # Five game minutes of two runs: cash sampled from minute 1, and the first rooms bought.
        cash = page.tables["table-cash"]
        assert len(cash) > 1 and cash[1][1] == "1", cash
        kinds = {row[1] for row in page.tables["table-purchases"][1:]}
        assert "Room" in kinds, kinds
        # A folder that holds something else is never emptied to make room for the page.
        other = Path(scratch) / "other"
        other.mkdir()
        (other / "keep.txt").write_text("mine")
        done = subprocess.run([sys.executable, tool, "--seeds", "1", "--game-seconds", "10", "--binary", binary,
                               "--out", str(other)], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        assert done.returncode != 0 and "not an earlier balance page" in done.stdout, done.stdout
        assert (other / "keep.txt").read_text() == "mine"
    print("balance tool: page, images and tables are sound")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
