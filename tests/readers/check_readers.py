#!/usr/bin/env python3
"""Opens ruvo-cli's files in real readers: ezdxf and LibreCAD for the DXF, librsvg for the SVG,
poppler for the PDF, ImageMagick for the PNG, Python's csv module for the drilling list.

usage: check_readers.py CHECK RUVO_CLI
CHECK is one of dxf-ezdxf, dxf-plates, dxf-librecad, svg, pdf, png, csv, baffle. Exits 0 when the files
pass, 1 when they do not, 77 (CTest's skip) when a reader is not installed.

Every coordinate is compared with the layout's own numbers as the AutoCAD script (--scr, tested
byte for byte elsewhere) writes them: 15 significant digits, shifted by half the shell diameter.
"""
import csv
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SKIP = 77

# Layouts from the worked examples: every arrangement family, turned and not, with plates.
LAYOUTS = [
    ["--Ds", "1200", "--d0", "19", "--Pt", "25", "--pass", "12"],
    ["--Ds", "1200", "--d0", "19", "--Pt", "25", "--pass", "12", "--rotated"],
    ["--pass", "6"],
    ["--pass", "8-2"],
    ["--pass", "4-3", "--pattern", "square"],
]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def need(*tools):
    for tool in tools:
        if shutil.which(tool) is None:
            print(f"skipped: {tool} is not installed (scripts/setup installs it)")
            sys.exit(SKIP)


class Layout:
    """One ruvo-cli run: its JSON summary, its script's circles and the files asked for."""

    def __init__(self, cli, folder, args, outputs):
        self.args = args
        self.folder = folder
        self.files = {kind: os.path.join(folder, "layout." + kind) for kind in outputs}
        command = [cli, *args, "--json", "--scr", os.path.join(folder, "layout.scr")]
        for kind, path in self.files.items():
            command += ["--" + kind, path]
        run = subprocess.run(command, capture_output=True, text=True)
        check(run.returncode == 0, f"ruvo-cli {' '.join(args)}: status {run.returncode}: {run.stderr}")
        # Failed design checks are reported after the summary; nothing else may be.
        other = [line for line in run.stderr.splitlines() if not line.startswith("校核未通过 ")]
        check(other == [], f"ruvo-cli {' '.join(args)} wrote to stderr: {run.stderr}")
        self.summary = json.loads(run.stdout)
        self.tube_count = self.summary["tubeCount"]
        self.pass_tubes = self.summary["passTubes"]
        self.circles = self._script_circles()

    def _script_circles(self):
        """(x, y, r) in mm about the shell centre: shell, limit circle, tubes in table order."""
        circles = []
        with open(os.path.join(self.folder, "layout.scr"), encoding="ascii", newline="") as f:
            for line in f:
                if line.startswith("_circle "):
                    point, r = line[len("_circle "):].split()
                    x, y, _ = point.split(",")
                    circles.append((float(x), float(y), float(r)))
        half = circles[0][0]  # the shell's centre lies at (Ds / 2, Ds / 2)
        return [(x - half, y - half, r) for x, y, r in circles]

    def tubes(self):
        return self.circles[2:]

    def name(self):
        return " ".join(self.args)


def close(a, b, tolerance=1e-9):
    return abs(a - b) <= tolerance


def each_layout(cli, outputs, body, layouts=LAYOUTS):
    for args in layouts:
        with tempfile.TemporaryDirectory(prefix="ruvo-readers-") as folder:
            layout = Layout(cli, folder, args, outputs)
            try:
                body(layout)
            except Failure as failure:
                raise Failure(f"{layout.name()}: {failure}") from None


def read_pgm(data):
    """Width, height and grey bytes of a binary PGM (P5, maxval 255)."""
    fields = re.match(rb"P5\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    check(fields is not None, "not a binary PGM")
    width, height = int(fields.group(1)), int(fields.group(2))
    return width, height, data[fields.end():fields.end() + width * height]


def ink(pixels):
    return sum(1 for value in pixels if value < 128)


def pdf_page_grey(pdf, resolution=50):
    run = subprocess.run(["pdftoppm", "-gray", "-r", str(resolution), "-f", "1", "-l", "1", pdf],
                         capture_output=True)
    check(run.returncode == 0, f"pdftoppm: {run.stderr.decode(errors='replace')}")
    return read_pgm(run.stdout)


# --- DXF ---------------------------------------------------------------------------------------

def check_dxf_ezdxf(cli):
    try:
        import ezdxf
        from ezdxf import recover
    except ImportError:
        print("skipped: ezdxf is not installed (python3-ezdxf)")
        sys.exit(SKIP)

    def body(layout):
        doc, auditor = recover.readfile(layout.files["dxf"])
        problems = [e.message for e in auditor.errors] + [f.message for f in auditor.fixes]
        check(not problems, f"ezdxf's recover reported {problems[:5]}")
        audit = doc.audit()
        problems = [e.message for e in audit.errors] + [f.message for f in audit.fixes]
        check(not problems, f"ezdxf's audit reported {problems[:5]}")
        check(doc.dxfversion == "AC1009", f"version {doc.dxfversion}")
        check(doc.units == 4, f"units {doc.units}, not millimetres")

        msp = doc.modelspace()
        circles = list(msp.query("CIRCLE"))
        check(len(circles) == layout.tube_count + 2, f"{len(circles)} circles, {layout.tube_count} tubes")
        for k, (circle, (x, y, r)) in enumerate(zip(circles, layout.circles)):
            centre = circle.dxf.center
            check(close(centre.x, x) and close(centre.y, y) and close(circle.dxf.radius, r),
                  f"circle {k} at ({centre.x}, {centre.y}) r {circle.dxf.radius}, the layout's ({x}, {y}) r {r}")
        layers = [c.dxf.layer for c in circles]
        check(layers[:2] == ["SHELL", "LIMIT"], f"shell and limit circle on {layers[:2]}")
        for p, count in enumerate(layout.pass_tubes, start=1):
            on_layer = layers.count(f"TUBES-P{p}")
            check(on_layer == count, f"{on_layer} holes on TUBES-P{p}, pass {p} has {count}")
            check(f"TUBES-P{p}" in doc.layers, f"no layer TUBES-P{p} in the table")

        check(doc.layers.get("CENTER").dxf.linetype == "CENTER", "the centre lines' layer is not dash-dot")
        check(len(msp.query("LINE[layer=='PLATES']")) > 0 or len(layout.pass_tubes) == 1, "no plate lines")
        texts = [t.dxf.text for t in msp.query("TEXT")]
        legend_line = f"布管数:{layout.tube_count}"
        check(legend_line in texts, f"no text {legend_line!r} among {texts}")
        check("折流挡板" in texts, "the baffle caption is not read as Chinese")

    each_layout(cli, ["dxf"], body)

    # --dxf-sheet: the same holes, and the release sheet at true size on the layers SHEET (thin
    # lines, texts) and SHEET-THICK (frame, outlines, centring marks): the centring marks reaching the
    # paper's edges, the paper times N, the title block's and the table's texts, the dimensions.
    def sheet_body(layout):
        doc, auditor = recover.readfile(layout.files["dxf"])
        problems = [e.message for e in auditor.errors] + [f.message for f in auditor.fixes]
        audit = doc.audit()
        problems += [e.message for e in audit.errors] + [f.message for f in audit.fixes]
        check(not problems, f"ezdxf reported {problems[:5]}")
        msp = doc.modelspace()
        # The legend's symbols lie on the sheet's layers, never among the holes.
        holes = [c for c in msp.query("CIRCLE") if not c.dxf.layer.startswith("SHEET")]
        check(len(holes) == layout.tube_count + 2, "the holes are not all there")
        texts = [t.dxf.text for t in msp.query("TEXT[layer=='SHEET']")]
        shell = 2 * layout.circles[0][2]
        number = "HX-7" if any("number=HX-7" in a for a in layout.args) else "图样代号"
        for field in ["管板布管图", "比例", number, "设计", "审核", "批准", "阶段标记", "布管数", f"Ø{shell:g}"]:
            check(field in texts, f"no text {field!r} on layer SHEET")
        scale = [t for t in texts if re.fullmatch(r"1:\d+(\.\d+)?", t)]
        check(len(scale) == 1, f"scale texts {scale}")
        n = float(scale[0][2:])
        check(len(msp.query("LINE[layer=='SHEET-THICK']")) > 0, "no thick lines on SHEET-THICK")
        lines = list(msp.query("LINE[layer=='SHEET' | layer=='SHEET-THICK']"))
        xs = [p for line in lines for p in (line.dxf.start.x, line.dxf.end.x)]
        ys = [p for line in lines for p in (line.dxf.start.y, line.dxf.end.y)]
        width, height = (max(xs) - min(xs)) / n, (max(ys) - min(ys)) / n
        papers = {(297, 210), (420, 297), (594, 420), (841, 594), (1189, 841)}
        papers |= {(h, w) for w, h in papers}
        check(any(close(width, w, 1e-6) and close(height, h, 1e-6) for w, h in papers),
              f"the centring marks span {width} x {height} mm of paper at 1:{n}")

    each_layout(cli, ["dxf"], sheet_body, [LAYOUTS[0] + ["--dxf-sheet"], ["--dxf-sheet", "--title-block", "number=HX-7"]])

    # Each kind of hole its own mark: a tie rod's tapped hole at its tap drill under a three-quarter
    # arc of its thread, a plugged tube crossed, dummy tubes on a dashed layer; each in the legend.
    def kinds_body(layout):
        doc, auditor = recover.readfile(layout.files["dxf"])
        problems = [e.message for e in auditor.errors] + [f.message for f in auditor.fixes]
        check(not problems, f"ezdxf reported {problems[:5]}")
        msp = doc.modelspace()
        rods = layout.summary["holeKinds"]["tie-rod"]
        arcs = list(msp.query("ARC[layer=='TIE-RODS']"))
        check(rods > 0 and len(arcs) == rods, f"{len(arcs)} thread arcs for {rods} tie rods")
        for arc in arcs:
            check(close(arc.dxf.radius, 8) and close((arc.dxf.end_angle - arc.dxf.start_angle) % 360, 270),
                  f"thread arc r {arc.dxf.radius} from {arc.dxf.start_angle} to {arc.dxf.end_angle}")
        drilled = [c.dxf.radius for c in msp.query("CIRCLE[layer=='TIE-RODS']")]
        check(len(drilled) == rods and all(close(r, 7) for r in drilled), f"tie-rod holes of radii {set(drilled)}")
        check(len(msp.query("LINE[layer=='PLUGGED']")) == 2, "the plugged tube is not crossed")
        check(doc.layers.get("DUMMY-TUBES").dxf.linetype == "DASHED", "the dummy tubes are not dashed")
        check("DASHED" in doc.linetypes, "no DASHED line type")
        texts = [t.dxf.text for t in msp.query("TEXT")]
        for name in ["换热管孔", "拉杆孔", "堵管孔", "挡管", f"{rods}-M16 深 24"]:
            check(name in texts, f"no legend text {name!r}")

    each_layout(cli, ["dxf"], kinds_body,
                [["--Ds", "1200", "--pass", "4", "--tie-rods", "auto", "--dummy-tubes", "auto", "--hole", "5=plugged",
                  "--dxf-sheet"]])


# The multi-pass arrangements at the defaults and at 1200 / 19 / 25, square patterns, a turned 12-pass
# with its column lane shifted, a 900 shell and a 2000 / 38 / 48 turned square 10-pass.
MULTI_PASS = ["2", "4", "6", "8", "10", "12", "2-2", "4-2", "4-3", "6-2", "6-3", "8-2"]
PLATE_LAYOUTS = (
    [["--pass", p] for p in MULTI_PASS]
    + [["--Ds", "1200", "--d0", "19", "--Pt", "25", "--pass", p] for p in MULTI_PASS]
    + [["--pass", "8-2", "--pattern", "square"],
       ["--pass", "4-3", "--pattern", "square", "--Pt", "43.5"],
       ["--Ds", "1200", "--d0", "19", "--Pt", "25", "--pass", "12", "--rotated", "--offset", "-0.05"],
       ["--Ds", "900", "--pass", "12"],
       ["--Ds", "2000", "--d0", "38", "--Pt", "48", "--pass", "10", "--pattern", "square", "--rotated"]]
)


def entity_points(entity):
    """The points an entity reaches, for a check against the drawing's extents."""
    kind = entity.dxftype()
    if kind == "LINE":
        return [entity.dxf.start, entity.dxf.end]
    if kind in ("CIRCLE", "ARC"):
        c, r = entity.dxf.center, entity.dxf.radius
        return [(c.x - r, c.y - r), (c.x + r, c.y + r)]
    return [entity.dxf.insert]


def check_within_extents(doc, tolerance=1e-9):
    low, high = doc.header["$EXTMIN"], doc.header["$EXTMAX"]
    for entity in doc.modelspace():
        for point in entity_points(entity):
            check(low[0] - tolerance <= point[0] <= high[0] + tolerance and
                  low[1] - tolerance <= point[1] <= high[1] + tolerance,
                  f"{entity.dxftype()} on {entity.dxf.layer} reaches ({point[0]}, {point[1]}), beyond the extents "
                  f"({low[0]}, {low[1]}) ... ({high[0]}, {high[1]})")


def check_dxf_plates(cli):
    """Every PLATES line keeps every hole of the drilling list clear by bs, or runs midway in a
    narrower lane; every entity lies within $EXTMIN / $EXTMAX, a sheet without tubes included."""
    try:
        import ezdxf
    except ImportError:
        print("skipped: ezdxf is not installed (python3-ezdxf)")
        sys.exit(SKIP)

    def body(layout):
        doc = ezdxf.readfile(layout.files["dxf"])
        check_within_extents(doc)
        with open(layout.files["csv"], encoding="ascii", newline="") as f:
            holes = [(float(row["x_c"]), float(row["y_c"])) for row in csv.DictReader(f)]
        r = layout.tubes()[0][2]
        bs = layout.summary["bs"]
        plates = list(doc.modelspace().query("LINE[layer=='PLATES']"))
        if layout.summary["platesWithoutLane"] == 0:
            check(plates, "no plate lines")
        for plate in plates:
            (x1, y1, _), (x2, y2, _) = plate.dxf.start, plate.dxf.end
            dx, dy = x2 - x1, y2 - y1
            length2 = dx * dx + dy * dy
            least, sides = float("inf"), [float("inf"), float("inf")]
            for x, y in holes:
                u = ((x - x1) * dx + (y - y1) * dy) / length2
                t = min(max(u, 0.0), 1.0)
                clearance = ((x - x1 - t * dx) ** 2 + (y - y1 - t * dy) ** 2) ** 0.5 - r
                least = min(least, clearance)
                if 0 <= u <= 1:
                    side = 0 if dx * (y - y1) - dy * (x - x1) > 0 else 1
                    sides[side] = min(sides[side], clearance)
            where = f"plate ({x1}, {y1}) ({x2}, {y2})"
            check(least > 0, f"{where} runs through a hole ({least} mm)")
            # The list's centres are to the micrometre.
            if min(sides) < bs - 0.001:
                check(abs(sides[0] - sides[1]) < 0.002,
                      f"{where}: {min(sides)} mm from a hole, less than bs {bs}, and not midway ({sides})")

    each_layout(cli, ["dxf", "csv"], body, PLATE_LAYOUTS)

    # A sheet without tubes: its centre lines reach no farther than the sheet.
    with tempfile.TemporaryDirectory(prefix="ruvo-readers-") as folder:
        dxf = os.path.join(folder, "empty.dxf")
        run = subprocess.run([cli, "--Ds", "160", "--d0", "130", "--Pt", "160", "--dxf", dxf],
                             capture_output=True, text=True)
        check(run.returncode == 0, f"the sheet without tubes: status {run.returncode}: {run.stderr}")
        try:
            check_within_extents(ezdxf.readfile(dxf))
        except Failure as failure:
            raise Failure(f"the sheet without tubes: {failure}") from None


def without_tubes(dxf_text):
    """The DXF text with the tube holes left out: every CIRCLE on a TUBES-P layer."""
    lines = dxf_text.split("\r\n")
    pairs = list(zip(lines[0::2], lines[1::2]))
    kept, entity = [], []
    for code, value in pairs:
        if code.strip() == "0":
            if not any(c.strip() == "8" and v.startswith("TUBES-P") for c, v in entity):
                kept += entity
            entity = []
        entity.append((code, value))
    kept += entity
    return "\r\n".join(f"{c}\r\n{v}" for c, v in kept) + "\r\n"


def check_dxf_librecad(cli):
    need("librecad", "pdftoppm")
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")

    def render(dxf, folder):
        os.makedirs(folder)
        # LibreCAD 2.2 names the PDF after the DXF in the target folder (it ignores -o).
        run = subprocess.run(["librecad", "dxf2pdf", "-a", "-t", folder, dxf], capture_output=True,
                             text=True, env=environment, timeout=120)
        pdf = os.path.join(folder, os.path.splitext(os.path.basename(dxf))[0] + ".pdf")
        check(run.returncode == 0 and os.path.exists(pdf), f"librecad dxf2pdf: {run.stdout}{run.stderr}")
        return pdf_page_grey(pdf, 100)

    def body(layout):
        with open(layout.files["dxf"], encoding="ascii", newline="") as f:
            full = f.read()
        bare = os.path.join(layout.folder, "bare.dxf")
        with open(bare, "w", encoding="ascii", newline="") as f:
            f.write(without_tubes(full))
        _, _, with_holes = render(layout.files["dxf"], os.path.join(layout.folder, "full"))
        _, _, shell_only = render(bare, os.path.join(layout.folder, "bare"))
        # The holes are most of the drawing's ink: the page without them has far less.
        check(ink(with_holes) > 2 * ink(shell_only),
              f"ink with the holes {ink(with_holes)}, without {ink(shell_only)}: LibreCAD drew no holes")

    each_layout(cli, ["dxf"], body, LAYOUTS[:2])


# --- SVG, PDF, PNG -----------------------------------------------------------------------------

def check_svg(cli):
    need("rsvg-convert")

    def body(layout):
        svg = layout.files["svg"]
        rendered = os.path.join(layout.folder, "svg.png")
        run = subprocess.run(["rsvg-convert", "-w", "600", "-o", rendered, svg], capture_output=True, text=True)
        check(run.returncode == 0, f"rsvg-convert: {run.stderr}")
        with open(rendered, "rb") as f:
            check(f.read(8) == b"\x89PNG\r\n\x1a\n", "rsvg-convert wrote no PNG")

        root = ET.parse(svg).getroot()
        ns = "{http://www.w3.org/2000/svg}"
        width, height = root.get("width"), root.get("height")
        check(width.endswith("mm") and height.endswith("mm"), f"size {width} x {height} not in mm")
        box = [float(v) for v in root.get("viewBox").split()]
        check(close(box[2], float(width[:-2]), 1e-6) and close(box[3], float(height[:-2]), 1e-6),
              f"viewBox {box} is not the size in mm")
        tube_r = layout.tubes()[0][2]
        tubes = [c for c in root.iter(ns + "circle") if close(float(c.get("r")), tube_r, 1e-6)]
        check(len(tubes) == layout.tube_count, f"{len(tubes)} tube circles, {layout.tube_count} tubes")

    each_layout(cli, ["svg"], body)


def pdf_words(pdf):
    """(word, height in mm, box in mm) of every word pdftotext -bbox finds on the first page."""
    run = subprocess.run(["pdftotext", "-bbox", pdf, "-"], capture_output=True, text=True)
    check(run.returncode == 0, f"pdftotext -bbox: {run.stderr}")
    root = ET.fromstring(re.sub(r'\sxmlns="[^"]+"', "", run.stdout, count=1))
    page = root.find(".//page")
    points = 72 / 25.4
    words = []
    for word in page.iter("word"):
        box = [float(word.get(k)) / points for k in ("xMin", "yMin", "xMax", "yMax")]
        words.append((word.text or "", box[3] - box[1], box))
    return float(page.get("width")) / points, float(page.get("height")) / points, words


def check_pdf(cli):
    need("pdfinfo", "pdftoppm", "pdftotext")
    # The release sheet of the defaults and of 1200/19/25 with 12 passes: title block, data table,
    # dimensions, readable text, nothing but the frame near the paper's edge.
    cases = [
        ([], "800", "756"),
        (LAYOUTS[0], "1200", "1152"),
        (LAYOUTS[2] + ["--paper", "A2L", "--title-block", "number=HX-01", "--title-block", "设计=张三"], "800", "756"),
    ]
    for args, shell, limit in cases:
        with tempfile.TemporaryDirectory(prefix="ruvo-readers-") as folder:
            layout = Layout(cli, folder, args, ["pdf"])
            name = layout.name() or "defaults"
            pdf = layout.files["pdf"]
            info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True)
            check(info.returncode == 0, f"pdfinfo: {info.stderr}")
            check(re.search(r"^Pages:\s+1$", info.stdout, re.M), f"{name}: not one page:\n{info.stdout}")
            text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True).stdout
            for field in ["管板布管图", "比例", "设计", "审核", "工艺", "标准化", "批准", "阶段标记", "重量", "共 1 张 第 1 张",
                          "Ds", "d0", "Pt", f"{shell} mm", str(layout.tube_count), "布管数",
                          f"Ø{shell}", f"Ø{limit}"]:
                check(field in text, f"{name}: no {field!r} in the page's text: {text!r}")
            check(re.search(r"1:\d+", text), f"{name}: no scale 1:N in the page's text")
            if "--title-block" in args:
                check("HX-01" in text and "张三" in text, f"{name}: the title block's fields are not on the page")
                check(re.search(r"^Page size:\s+1684 x 1191 pts \(A2\)", info.stdout, re.M), f"{name}: not A2 landscape")

            width, height, words = pdf_words(pdf)
            low = [(w, round(h, 2)) for w, h, _ in words if h < 3.3]
            check(not low, f"{name}: words lower than 3.3 mm: {low[:10]}")

            # Rendered at 300 dpi: within 5 mm of the paper's edge only the centring marks in the
            # middle of each edge have ink; the frame is 10 mm (A4 ... A2) or 20 mm (A1, A0) in.
            dpi = 300
            w, h, grey = pdf_page_grey(pdf, dpi)
            px = dpi / 25.4
            edge = int(5 * px)
            mark = 1.5 * px  # half the width of a centring mark's strip

            def off_mark(x, y):
                return abs(x - w / 2) > mark and abs(y - h / 2) > mark

            inked = [(x, y) for y in range(h) for x in (list(range(0, edge)) + list(range(w - edge, w)))
                     if grey[y * w + x] < 200 and off_mark(x, y)]
            inked += [(x, y) for y in list(range(0, edge)) + list(range(h - edge, h)) for x in range(w)
                      if grey[y * w + x] < 200 and off_mark(x, y)]
            check(not inked, f"{name}: ink within 5 mm of the paper's edge at {inked[:5]}")
            check(ink(grey) > 1000, f"{name}: the rendered page is blank")


# --- the baffle ---------------------------------------------------------------------------------

def check_baffle(cli):
    """The baffle's DXF in ezdxf (one circle per whole hole of its drilling list, at its centre and
    diameter, on the tube sheet's layers; every hole at a centre of the tube sheet's drilling list) and
    the release PDF's second page in poppler, only where the baffles were asked for."""
    need("pdfinfo", "pdftotext")
    try:
        from ezdxf import recover
    except ImportError:
        print("skipped: ezdxf is not installed (python3-ezdxf)")
        sys.exit(SKIP)

    def body(layout):
        name = layout.name()
        doc, auditor = recover.readfile(layout.files["baffle-dxf"])
        audit = doc.audit()
        problems = [e.message for e in auditor.errors + audit.errors] + [f.message for f in auditor.fixes + audit.fixes]
        check(not problems, f"ezdxf reported {problems[:5]}")
        check_within_extents(doc)
        with open(layout.files["baffle-csv"], encoding="ascii", newline="") as f:
            rows = list(csv.DictReader(f))
        with open(layout.files["csv"], encoding="ascii", newline="") as f:
            drilled = {(row["x_c"], row["y_c"]) for row in csv.DictReader(f)}
        whole = [row for row in rows if row["partial"] == "0"]
        check(len(whole) < len(rows), "no hole crossed by the cut line")
        circles = list(doc.modelspace().query("CIRCLE"))
        check(len(circles) == len(whole), f"{len(circles)} circles, {len(whole)} whole holes listed")
        for circle, row in zip(sorted(circles, key=lambda c: (-round(c.dxf.center.y, 3), c.dxf.center.x)), whole):
            check(close(circle.dxf.center.x, float(row["x_c"]), 5e-4) and close(circle.dxf.center.y, float(row["y_c"]), 5e-4)
                  and close(2 * circle.dxf.radius, float(row["diameter"]), 1e-9),
                  f"circle at ({circle.dxf.center.x}, {circle.dxf.center.y}) for hole {row['no']}")
        for row in rows:
            check(row["kind"] == "dummy-tube" or (row["x_c"], row["y_c"]) in drilled,
                  f"hole {row['no']} at no centre of the tube sheet's list")
        layers = {c.dxf.layer for c in circles}
        check({"TUBES-P1", "TIE-RODS"} <= layers, f"holes on {layers}")
        check(len(doc.modelspace().query("LINE[layer=='SEALING-STRIPS']")) > 0, "no sealing strips")

        pages = subprocess.run(["pdfinfo", layout.files["pdf"]], capture_output=True, text=True).stdout
        check(re.search(r"^Pages:\s+2$", pages, re.M), f"{name}: not two pages:\n{pages}")
        first, second = (subprocess.run(["pdftotext", "-f", str(p), "-l", str(p), layout.files["pdf"], "-"],
                                        capture_output=True, text=True).stdout for p in (1, 2))
        check("共 2 张 第 1 张" in first and "管板布管图" in first, f"{name}: page 1 reads {first!r}")
        for field in ["共 2 张 第 2 张", "管板布管图 折流板", "相邻折流板缺口交替", "Ø" + rows[0]["diameter"]]:
            check(field in second, f"{name}: no {field!r} on page 2: {second!r}")

    outputs = ["baffle-dxf", "baffle-csv", "csv", "pdf"]
    parts = ["--tie-rods", "auto", "--sealing-strips", "auto", "--baffle-spacing", "600"]
    each_layout(cli, outputs, body, [["--Ds", "1200", "--pass", "4", "--baffle-cut", "25"] + parts,
                                      ["--pass", "2", "--baffle-cut", "30,vertical", "--dummy-tubes", "auto"] + parts])

    # Without baffles asked for: the baffle of the default cut, and a release PDF of one page.
    def default_cut(layout):
        pages = subprocess.run(["pdfinfo", layout.files["pdf"]], capture_output=True, text=True).stdout
        check(re.search(r"^Pages:\s+1$", pages, re.M), f"not one page:\n{pages}")
        doc, _ = recover.readfile(layout.files["baffle-dxf"])
        check(len(doc.modelspace().query("CIRCLE")) > 0, "no holes in the default cut's baffle")

    each_layout(cli, ["baffle-dxf", "pdf"], default_cut, [["--pass", "2"]])


def check_png(cli):
    need("identify", "stream")

    def body(layout, width=1500):
        png = layout.files["png"]
        size = subprocess.run(["identify", "-format", "%m %w %h", png], capture_output=True, text=True)
        check(size.returncode == 0, f"identify: {size.stderr}")
        kind, w, h = size.stdout.split()
        check(kind == "PNG" and int(w) == width, f"{size.stdout}, asked for a PNG {width} wide")
        w, h = int(w), int(h)
        grey = subprocess.run(["stream", "-map", "i", "-storage-type", "char", png, "-"], capture_output=True)
        check(grey.returncode == 0 and len(grey.stdout) == w * h, f"stream: {grey.stderr!r}")
        pixels = grey.stdout

        # The picture is the window's 740 x 688 diagram: a pixel is Ds / 579 mm (579 pixels between
        # the margins), the shell's centre at pixel (370, 319).
        ds = 2 * layout.circles[0][2]
        mm = ds / 579
        scale = w / (740 * mm)
        left, top = -370 * mm, 319 * mm

        def darkest(px, py):
            values = [pixels[y * w + x] for y in range(round(py) - 1, round(py) + 2)
                      for x in range(round(px) - 1, round(px) + 2) if 0 <= x < w and 0 <= y < h]
            return min(values)

        hollow = 0
        for x, y, r in layout.tubes():
            cx, cy, cr = (x - left) * scale, (top - y) * scale, r * scale
            rim = [darkest(cx + dx * cr, cy + dy * cr) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))]
            check(max(rim) < 128, f"tube at ({x}, {y}): its outline is not drawn at ({cx:.1f}, {cy:.1f})")
            hollow += pixels[round(cy) * w + round(cx)] > 200
        # Holes are drawn as circles, not dots: white inside, but where a centre or baffle line crosses.
        check(hollow > 0.8 * layout.tube_count, f"only {hollow} of {layout.tube_count} tubes are white inside")

    each_layout(cli, ["png"], lambda layout: body(layout), [a + ["--png-width", "1500"] for a in LAYOUTS])


# --- drilling list -----------------------------------------------------------------------------

def check_csv(cli):
    def body(layout):
        with open(layout.files["csv"], "rb") as f:
            data = f.read()
        check(data.isascii(), "not ASCII")
        check(data.endswith(b"\r\n") and data.count(b"\r\n") == data.count(b"\n"), "lines not ended by CR LF")
        rows = list(csv.reader(io.StringIO(data.decode("ascii"), newline="")))
        check(rows[0] == ["no", "x_c", "y_c", "row", "col", "pass", "kind", "diameter", "tolerance"], f"header {rows[0]}")
        holes = rows[1:]
        check(len(holes) == layout.tube_count, f"{len(holes)} lines, {layout.tube_count} tubes")

        # The list's centres are to the micrometre.
        layout_tubes = {(round(x, 3), round(y, 3)): (x, y) for x, y, _ in layout.tubes()}
        per_pass = [0] * len(layout.pass_tubes)
        previous = None
        for i, (no, x, y, row, col, p, kind, diameter, tolerance) in enumerate(holes, start=1):
            check(kind == "tube", f"hole {i} of an unedited layout is a {kind}")
            check(len(x.split(".")[-1]) == 3 and len(y.split(".")[-1]) == 3, f"hole {i} not to 0.001 mm: {x}, {y}")
            check(float(diameter) > layout.tubes()[0][2] * 2 and tolerance.startswith("+"),
                  f"hole {i}: diameter {diameter} {tolerance}")
            no, row, col, p, x, y = int(no), int(row), int(col), int(p), float(x), float(y)
            check(no == i, f"line {i} numbered {no}")
            key = (round(x, 3), round(y, 3))
            check(key in layout_tubes, f"hole {no} at ({x}, {y}) is no tube of the layout")
            tx, ty = layout_tubes.pop(key)
            check(abs(x - tx) <= 0.0005 and abs(y - ty) <= 0.0005, f"hole {no} at ({x}, {y}), the tube at ({tx}, {ty})")
            if previous is None:
                check((row, col) == (1, 1), f"the first hole is at row {row}, column {col}")
            elif y == previous[1]:
                check(x > previous[0] and (row, col) == (previous[2], previous[3] + 1),
                      f"hole {no}: not the next hole of its row")
            else:
                check(y < previous[1] and (row, col) == (previous[2] + 1, 1), f"hole {no}: not the next row's first")
            previous = (x, y, row, col)
            check(1 <= p <= len(per_pass), f"hole {no} in pass {p}")
            per_pass[p - 1] += 1
        check(per_pass == layout.pass_tubes, f"holes per pass {per_pass}, the layout's {layout.pass_tubes}")

    each_layout(cli, ["csv"], body)

    # The shop's choices: a serpentine list holds the same holes with a drill path of at most 60 % of
    # the row-by-row one; a list from the lower-left corner has every hole shifted by (Ds/2, Ds/2).
    def holes_of(layout):
        with open(layout.files["csv"], newline="") as f:
            reader = csv.DictReader(f)
            x, y = reader.fieldnames[1], reader.fieldnames[2]  # named by their origin: x_c, x_ll, ...
            return [(int(r["no"]), float(r[x]), float(r[y])) for r in reader]

    def path(holes):
        return sum(((b[1] - a[1]) ** 2 + (b[2] - a[2]) ** 2) ** 0.5 for a, b in zip(holes, holes[1:]))

    for args in [[], LAYOUTS[0]]:
        runs = {}
        for name, extra in [("rows", []), ("serpentine", ["--csv-order", "serpentine"]),
                            ("lower-left", ["--csv-origin", "lower-left"])]:
            with tempfile.TemporaryDirectory(prefix="ruvo-readers-") as folder:
                layout = Layout(cli, folder, args + extra, ["csv"])
                runs[name] = (layout, holes_of(layout))
        label = " ".join(args) or "defaults"
        layout, rows = runs["rows"]
        check(layout.summary.get("csvOrder") == "rows" and layout.summary.get("csvOrigin") == "centre",
              f"{label}: --json says {layout.summary.get('csvOrder')}, {layout.summary.get('csvOrigin')}")
        serpentine = runs["serpentine"][1]
        check(sorted((x, y) for _, x, y in serpentine) == sorted((x, y) for _, x, y in rows),
              f"{label}: the serpentine list holds other holes")
        share = path(serpentine) / path(rows)
        check(share <= 0.6, f"{label}: the serpentine path is {share:.1%} of the row-by-row path")
        check(runs["lower-left"][0].summary.get("csvOrigin") == "lower-left", f"{label}: --json names no lower-left")
        half = layout.circles[0][2]  # the shell radius, Ds/2
        for (no, x, y), (no2, x2, y2) in zip(rows, runs["lower-left"][1]):
            check(no == no2 and abs(x2 - x - half) <= 0.0011 and abs(y2 - y - half) <= 0.0011,
                  f"{label}: hole {no} at ({x}, {y}) lies at ({x2}, {y2}) from the lower-left corner")


CHECKS = {
    "dxf-ezdxf": check_dxf_ezdxf,
    "dxf-plates": check_dxf_plates,
    "dxf-librecad": check_dxf_librecad,
    "svg": check_svg,
    "pdf": check_pdf,
    "png": check_png,
    "csv": check_csv,
    "baffle": check_baffle,
}

if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in CHECKS:
        sys.exit(__doc__)
    try:
        CHECKS[sys.argv[1]](sys.argv[2])
    except Failure as failure:
        print(f"FAILED: {failure}")
        sys.exit(1)
    print("passed")
