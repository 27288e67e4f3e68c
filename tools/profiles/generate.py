#!/usr/bin/env python3
"""Builds the profile library Profiilid/ from the dimension tables in data/.

Section properties are computed from the exact outline (fillets, toe radii,
sloped flange faces, rounded corners) so that the tables depend only on the
nominal dimensions given by the standards.  Run from anywhere:

    python3 tools/profiles/generate.py
"""

import csv
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA_DIR = os.path.join(HERE, 'data')
OUT_DIR = os.path.normpath(os.path.join(HERE, '..', '..', 'Profiilid'))

# Type name, table file stem, type code, section kind.  The order is the order
# of the type list in the program, which opens on the third type.
TYPES = [
    ('HEA', 'hea', 1, 'I'),
    ('HEB', 'heb', 1, 'I'),
    ('HEM', 'hem', 1, 'I'),
    ('IPE', 'ipe', 1, 'I'),
    ('I', 'iii', 1, 'I'),
    ('U', 'uuu', 2, 'U'),
    ('USP', 'usp', 2, 'U'),
    ('RUUTTORU', 'ruuttoru', 3, 'SHS'),
    ('RISTTORU', 'risttoru', 4, 'RHS'),
    ('YMARTORU', 'toru', 5, 'CHS'),
    ('I_(VENE)', 'ivene', 1, 'I'),
    ('IB_(VENE)', 'ibvene', 1, 'I'),
    ('IS_(VENE)', 'isvene', 1, 'I'),
    ('IK_(VENE)', 'ikvene', 1, 'I'),
    ('U_(VENE)', 'uvene', 2, 'U'),
    ('USP_(VENE)', 'uspvene', 2, 'U'),
]

ARC_SEGMENTS = 64   # per fillet; the chord error is far below table precision


# ---------------------------------------------------------------- geometry

def fillet_points(prev, corner, nxt, r, n=ARC_SEGMENTS):
    """Arc of radius r tangent to the edges corner-prev and corner-nxt,
    listed in the direction prev -> nxt."""
    d1 = _unit(prev[0] - corner[0], prev[1] - corner[1])
    d2 = _unit(nxt[0] - corner[0], nxt[1] - corner[1])
    cos_t = max(-1.0, min(1.0, d1[0] * d2[0] + d1[1] * d2[1]))
    theta = math.acos(cos_t)                  # angle between the two edges
    tangent = r / math.tan(theta / 2.0)
    p1 = (corner[0] + d1[0] * tangent, corner[1] + d1[1] * tangent)
    p2 = (corner[0] + d2[0] * tangent, corner[1] + d2[1] * tangent)
    bis = _unit(d1[0] + d2[0], d1[1] + d2[1])
    dist = r / math.sin(theta / 2.0)
    c = (corner[0] + bis[0] * dist, corner[1] + bis[1] * dist)
    a1 = math.atan2(p1[1] - c[1], p1[0] - c[0])
    a2 = math.atan2(p2[1] - c[1], p2[0] - c[0])
    sweep = a2 - a1
    while sweep > math.pi:
        sweep -= 2.0 * math.pi
    while sweep <= -math.pi:
        sweep += 2.0 * math.pi
    return [(c[0] + r * math.cos(a1 + sweep * k / n),
             c[1] + r * math.sin(a1 + sweep * k / n)) for k in range(n + 1)]


def _unit(x, y):
    n = math.hypot(x, y)
    return (x / n, y / n)


def rounded_polygon(corners):
    """corners: list of (x, y, radius); radius 0 keeps a sharp corner."""
    pts = []
    m = len(corners)
    for i, (x, y, r) in enumerate(corners):
        if r > 0.0:
            px, py, _ = corners[i - 1]
            nx, ny, _ = corners[(i + 1) % m]
            pts.extend(fillet_points((px, py), (x, y), (nx, ny), r))
        else:
            pts.append((x, y))
    return pts


def polygon_integrals(pts):
    """Area, first and second moments of a closed polygon (counterclockwise
    positive) about the coordinate axes: A, Sx=∫x, Sz=∫z, Ixx=∫x², Izz=∫z²."""
    a = sx = sz = ixx = izz = 0.0
    m = len(pts)
    for i in range(m):
        x0, z0 = pts[i]
        x1, z1 = pts[(i + 1) % m]
        c = x0 * z1 - x1 * z0
        a += c
        sx += (x0 + x1) * c
        sz += (z0 + z1) * c
        ixx += (x0 * x0 + x0 * x1 + x1 * x1) * c
        izz += (z0 * z0 + z0 * z1 + z1 * z1) * c
    return (a / 2.0, sx / 6.0, sz / 6.0, ixx / 12.0, izz / 12.0)


def clip(pts, axis, value, keep_above):
    """Part of the polygon on one side of the line coord[axis] = value.  A
    concave polygon may come back with zero-width bridges along the line;
    they cancel in the boundary integrals, which is all that is needed."""
    out = []
    m = len(pts)

    def inside(p):
        return p[axis] >= value if keep_above else p[axis] <= value

    for i in range(m):
        cur = pts[i]
        prv = pts[i - 1]
        cin, pin = inside(cur), inside(prv)
        if cin != pin:
            t = (value - prv[axis]) / (cur[axis] - prv[axis])
            out.append((prv[0] + t * (cur[0] - prv[0]),
                        prv[1] + t * (cur[1] - prv[1])))
        if cin:
            out.append(cur)
    return out


class Section:
    """Area made of polygons, each added (+1) or removed (-1)."""

    def __init__(self, parts):
        self.parts = parts

    def integrals(self, parts=None):
        tot = [0.0] * 5
        for sign, pts in (parts if parts is not None else self.parts):
            if len(pts) < 3:
                continue
            for k, v in enumerate(polygon_integrals(pts)):
                tot[k] += sign * v
        return tot

    def extent(self, axis):
        vals = [p[axis] for _, pts in self.parts for p in pts]
        return min(vals), max(vals)

    def clipped(self, axis, value, keep_above):
        return [(s, clip(pts, axis, value, keep_above)) for s, pts in self.parts]

    def properties(self):
        a, sx, sz, ixx, izz = self.integrals()
        xc, zc = sx / a, sz / a
        iy = izz - a * zc * zc          # bending about the horizontal axis
        iz = ixx - a * xc * xc          # bending about the vertical axis
        zmin, zmax = self.extent(1)
        xmin, xmax = self.extent(0)
        return {
            'A': a, 'xc': xc, 'zc': zc, 'Iy': iy, 'Iz': iz,
            'Wely': iy / max(zmax - zc, zc - zmin),
            'Welz': iz / max(xmax - xc, xc - xmin),
            'Wply': self.plastic_modulus(1, a),
            'Wplz': self.plastic_modulus(0, a),
        }

    def plastic_modulus(self, axis, area):
        """Sum of the first moments of the two halves about the equal-area
        axis, found by bisection."""
        lo, hi = self.extent(axis)
        for _ in range(60):
            mid = 0.5 * (lo + hi)
            above = self.integrals(self.clipped(axis, mid, True))[0]
            if above > 0.5 * area:
                lo = mid
            else:
                hi = mid
        v = 0.5 * (lo + hi)
        up = self.integrals(self.clipped(axis, v, True))
        dn = self.integrals(self.clipped(axis, v, False))
        k = 1 + axis                    # index of the first moment along axis
        return (up[k] - v * up[0]) + (v * dn[0] - dn[k])


# ---------------------------------------------------------------- sections

def flange_thickness(tf, slope, u_ref, u):
    """Thickness of a sloped flange at distance u from its tip, given the
    nominal thickness tf measured at distance u_ref from the tip."""
    return tf + slope * (u - u_ref)


def i_section(h, b, tw, tf, r1, r2, slope, u_ref):
    s = slope / 100.0
    out = (b - tw) / 2.0                       # flange outstand
    t_tip = flange_thickness(tf, s, u_ref, 0.0)
    t_web = flange_thickness(tf, s, u_ref, out)
    x, z = b / 2.0, h / 2.0
    corners = [
        (-x, -z, 0), (x, -z, 0),
        (x, -z + t_tip, r2), (tw / 2, -z + t_web, r1),
        (tw / 2, z - t_web, r1), (x, z - t_tip, r2),
        (x, z, 0), (-x, z, 0),
        (-x, z - t_tip, r2), (-tw / 2, z - t_web, r1),
        (-tw / 2, -z + t_web, r1), (-x, -z + t_tip, r2),
    ]
    return Section([(1, rounded_polygon(corners))]), t_tip, t_web


def channel_section(h, b, tw, tf, r1, r2, slope, u_ref):
    s = slope / 100.0
    out = b - tw
    t_tip = flange_thickness(tf, s, u_ref, 0.0)
    t_web = flange_thickness(tf, s, u_ref, out)
    z = h / 2.0
    corners = [
        (0, -z, 0), (b, -z, 0),
        (b, -z + t_tip, r2), (tw, -z + t_web, r1),
        (tw, z - t_web, r1), (b, z - t_tip, r2),
        (b, z, 0), (0, z, 0),
    ]
    return Section([(1, rounded_polygon(corners))]), t_tip, t_web


def rounded_rectangle(w, h, r):
    x, z = w / 2.0, h / 2.0
    return rounded_polygon([(-x, -z, r), (x, -z, r), (x, z, r), (-x, z, r)])


def hollow_corner_radius(t):
    """Outside corner radius that EN 10219-2 assumes for the properties."""
    if t <= 6.0:
        return 2.0 * t
    if t <= 10.0:
        return 2.5 * t
    return 3.0 * t


def rhs_section(h, b, t):
    ro = hollow_corner_radius(t)
    ri = ro - t
    return Section([(1, rounded_rectangle(b, h, ro)),
                    (-1, rounded_rectangle(b - 2 * t, h - 2 * t, ri))]), ro, ri


# ---------------------------------------------------------------- torsion, warping

def _strip(length, t1, t2):
    """Saint-Venant constant of a thin strip whose thickness varies linearly
    from t1 to t2: the integral of t³/3 along it."""
    return length * (t1 + t2) * (t1 * t1 + t2 * t2) / 12.0


def it_i_section(h, b, tw, tf, r1, t_tip, t_web):
    """Flange and web strips plus the fillet correction of the two web-flange
    T junctions, as the European producers' catalogues compute it:
    2/3·(b - 0.63·tf)·tf³ + 1/3·(h - 2·tf)·tw³ + 2·α·D⁴ with
    α = (tw/tf)·(0.145 + 0.1·r/tf), D = ((r + tw/2)² + (r + tf)² - r²)/(2r + tf).
    For sloped flanges the flange strips follow the taper, the free tips are
    taken with the tip thickness and the junction with the flange thickness at
    the face of the web."""
    t_mid = t_web + (t_web - t_tip) * (tw / 2.0) / ((b - tw) / 2.0)
    flanges = 4.0 * _strip(b / 2.0, t_mid, t_tip) - 4.0 * 0.105 * t_tip ** 4
    web = (h - 2.0 * t_web) * tw ** 3 / 3.0
    t_small, t_big, r = min(tw, t_web), max(tw, t_web), r1
    alpha = (t_small / t_big) * (0.145 + 0.1 * r / t_big)
    d = ((r + tw / 2.0) ** 2 + (r + t_web) ** 2 - r * r) / (2.0 * r + t_web)
    return flanges + web + 2.0 * alpha * d ** 4


def it_channel(h, b, tw, tf, r1, t_tip, t_web):
    """Flange and web strips plus the fillet correction of the two L shaped
    web-flange junctions (El Darwish and Johnston): D is the diameter of the
    circle inscribed in the filleted corner."""
    out = b - tw
    t_back = t_web + (t_web - t_tip) * tw / out
    flanges = 2.0 * _strip(b, t_back, t_tip)
    ends = 2.0 * 0.105 * (t_tip ** 4 + t_back ** 4)
    web = (h - 2.0 * t_web) * tw ** 3 / 3.0
    t_small, t_big = min(tw, t_web), max(tw, t_web)
    alpha = (t_small / t_big) * (0.07 + 0.076 * r1 / t_big)
    d = 2.0 * ((3.0 * r1 + tw + t_web)
               - math.sqrt(2.0 * (2.0 * r1 + tw) * (2.0 * r1 + t_web)))
    return flanges - ends + web + 2.0 * alpha * d ** 4


def iw_channel(h, b, tw, tf, slope, u_ref, n=400):
    """Thin-walled warping constant about the shear centre, on the midlines
    h' = h - tf (web) and b' = b - tw/2 (flanges), with the flange thickness
    following the taper.  For parallel flanges this is the usual
    tf·b'³·h'²/12·(3b'tf + 2h'tw)/(6b'tf + h'tw)."""
    s = slope / 100.0
    bb, hh = b - tw / 2.0, h - tf

    def t(x):                                   # x from the web midline
        return flange_thickness(tf, s, u_ref, bb - x)

    def integral(f):                            # Simpson over one flange
        step = bb / n
        tot = f(0.0) + f(bb)
        for i in range(1, n):
            tot += (4 if i % 2 else 2) * f(i * step)
        return tot * step / 3.0

    i_y = tw * hh ** 3 / 12.0 + 2.0 * integral(t) * (hh / 2.0) ** 2
    e = hh * hh / (2.0 * i_y) * integral(lambda x: t(x) * x)   # shear centre
    return (e * e * tw * hh ** 3 / 12.0
            + 2.0 * (hh / 2.0) ** 2 * integral(lambda x: (e - x) ** 2 * t(x)))


def it_hollow(h, b, t, ro, ri):
    """EN 10219-2: It = t³p/3 + 2K·Ah, and the torsional modulus Ct."""
    rc = (ro + ri) / 2.0
    ah = (b - t) * (h - t) - rc * rc * (4.0 - math.pi)
    p = 2.0 * ((b - t) + (h - t)) - 2.0 * rc * (4.0 - math.pi)
    k = 2.0 * ah * t / p
    it = t ** 3 * p / 3.0 + 2.0 * k * ah
    ct = it / (t + k / t)
    return it, ct


# ---------------------------------------------------------------- records

def open_section_props(kind, row):
    h, b, tw, tf = row['h'], row['b'], row['tw'], row['tf']
    r1, r2, slope = row['r1'], row.get('r2', 0.0), row.get('slope', 0.0)
    if kind == 'I':
        u_ref = row.get('u', (b - tw) / 4.0)
        sec, t_tip, t_web = i_section(h, b, tw, tf, r1, r2, slope, u_ref)
    else:
        u_ref = row.get('u', (b - tw) / 2.0)
        sec, t_tip, t_web = channel_section(h, b, tw, tf, r1, r2, slope, u_ref)
    p = sec.properties()
    if kind == 'I':
        p['It'] = it_i_section(h, b, tw, tf, r1, t_tip, t_web)
        p['Iw'] = p['Iz'] * (h - tf) ** 2 / 4.0
    else:
        p['It'] = it_channel(h, b, tw, tf, r1, t_tip, t_web)
        p['Iw'] = iw_channel(h, b, tw, tf, slope, u_ref)
        p['e0'] = p['xc']
    return p


def hollow_props(row):
    h, b, t = row['h'], row['b'], row['t']
    sec, ro, ri = rhs_section(h, b, t)
    p = sec.properties()
    p['It'], p['Ct'] = it_hollow(h, b, t, ro, ri)
    p['ro'] = ro
    return p


def chs_props(row):
    d, t = row['D'], row['t']
    di = d - 2 * t
    a = math.pi / 4 * (d * d - di * di)
    i = math.pi / 64 * (d ** 4 - di ** 4)
    wpl = (d ** 3 - di ** 3) / 6.0
    return {'A': a, 'Iy': i, 'Iz': i, 'Wely': i / (d / 2), 'Welz': i / (d / 2),
            'Wply': wpl, 'Wplz': wpl, 'It': 2 * i}


def properties(kind, row):
    """Properties in table units: cm², cm⁴, cm³, cm⁶; e0 in mm."""
    if kind in ('I', 'U'):
        p = open_section_props(kind, row)
    elif kind in ('SHS', 'RHS'):
        p = hollow_props(row)
    else:
        p = chs_props(row)
    out = {'A': p['A'] / 1e2, 'Iy': p['Iy'] / 1e4, 'Iz': p['Iz'] / 1e4,
           'Wely': p['Wely'] / 1e3, 'Welz': p['Welz'] / 1e3,
           'Wply': p['Wply'] / 1e3, 'Wplz': p['Wplz'] / 1e3,
           'It': p['It'] / 1e4}
    out['iy'] = math.sqrt(out['Iy'] / out['A'])
    out['iz'] = math.sqrt(out['Iz'] / out['A'])
    if 'Iw' in p:
        out['Iw'] = p['Iw'] / 1e6
    if 'e0' in p:
        out['e0'] = p['e0']
    if 'Ct' in p:
        out['Ct'] = p['Ct'] / 1e3
    return out


# ---------------------------------------------------------------- input

def read_table(path):
    """Rows of a data file as dicts; '#' lines are comments, the first other
    line names the columns.  The designation stays text, the rest numbers."""
    with open(path, newline='', encoding='utf-8') as f:
        lines = [ln for ln in f if ln.strip() and not ln.lstrip().startswith('#')]
    rows = []
    for rec in csv.DictReader(lines):
        row = {}
        for key, val in rec.items():
            if key is None or val is None:
                continue
            key, val = key.strip(), val.strip()
            if key == 'designation':
                row[key] = val
            elif val != '':
                row[key] = float(val)
        rows.append(row)
    return rows


# ---------------------------------------------------------------- output

def num(v, sig=5):
    """A number with sig significant digits, plain decimal notation."""
    if v == 0:
        return '0'
    digits = max(0, sig - 1 - int(math.floor(math.log10(abs(v)))))
    s = '%.*f' % (digits, v)
    if '.' in s:
        s = s.rstrip('0').rstrip('.')
    return s


def marker_safe(v):
    """In the columns where a table value of exactly 1 means 'not given', a
    real value must never print as 1."""
    s = num(v)
    sig = 5
    while float(s) == 1.0:
        sig += 1
        s = num(v, sig)
    return s


def dim(v):
    return num(v, 8)


def record_lines(code, row, p):
    d = row['designation']
    if code == 1:
        return [
            [d, dim(row['h']), num(p['A']), num(p['Iy']), num(p['Wely']), marker_safe(p['Wply'])],
            [num(p['iy']), num(p['Iz']), num(p['Welz']), marker_safe(p['Wplz']), num(p['iz']), marker_safe(p['It'])],
            [marker_safe(p['Iw']), dim(row['b']), dim(row['tw']), dim(row['tf']), dim(row['r1'])],
        ]
    if code == 2:
        return [
            [d, dim(row['h']), dim(row['b']), dim(row['tw']), dim(row['tf']), num(p['A'])],
            [num(p['e0']), num(p['Iy']), num(p['Wely']), marker_safe(p['Wply']), num(p['Iz'])],
            [num(p['Welz']), marker_safe(p['Wplz']), marker_safe(p['It']), marker_safe(p['Iw']), dim(row['r1'])],
        ]
    if code == 3:
        return [
            [d, dim(row['h']), dim(row['b']), dim(row['t']), num(p['A'])],
            [num(p['Iy']), num(p['Wely']), num(p['Wply']), num(p['iy'])],
            [num(p['It']), num(p['Ct'])],
        ]
    if code == 4:
        return [
            [d, dim(row['h']), dim(row['b']), dim(row['t']), num(p['A'])],
            [num(p['Iy']), num(p['Wely']), num(p['Wply']), num(p['iy'])],
            [num(p['Iz']), num(p['Welz']), num(p['Wplz']), num(p['iz']), num(p['It']), num(p['Ct'])],
        ]
    return [[d, dim(row['D']), dim(row['t'])]]


def check_row(stem, kind, row):
    d = row.get('designation', '')
    if not d or len(d) > 19 or any(c.isspace() for c in d):
        raise ValueError('%s: bad designation %r' % (stem, d))
    need = {'I': ('h', 'b', 'tw', 'tf', 'r1'), 'U': ('h', 'b', 'tw', 'tf', 'r1'),
            'SHS': ('h', 'b', 't'), 'RHS': ('h', 'b', 't'), 'CHS': ('D', 't')}[kind]
    for k in need:
        if k not in row:
            raise ValueError('%s %s: no %s' % (stem, d, k))


def load_series(stem, kind):
    """Rows of one data file with their properties, or None without a file."""
    path = os.path.join(DATA_DIR, stem + '.csv')
    if not os.path.exists(path):
        return None
    rows = read_table(path)
    result = []
    for row in rows:
        check_row(stem, kind, row)
        result.append((row, properties(kind, row)))
    return result


def write_text(path, lines):
    # Plain ASCII is valid Windows-1257; the reader only needs white space.
    with open(path, 'w', encoding='cp1257', newline='\r\n') as f:
        for ln in lines:
            f.write(ln + '\n')


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    missing = []
    for name, stem, code, kind in TYPES:
        series = load_series(stem, kind)
        if series is None:
            missing.append(stem + '.csv')
            continue
        lines = [str(len(series))]
        for row, p in series:
            lines.extend(' '.join(tokens) for tokens in record_lines(code, row, p))
        write_text(os.path.join(OUT_DIR, stem + '.prf'), lines)
        print('%-11s %-13s %3d profiles' % (name, stem + '.prf', len(series)))
    entries = ['%s %s.prf' % (name, stem) for name, stem, _, _ in TYPES]
    write_text(os.path.join(OUT_DIR, 'profdef.txt'), ['PROFIILID', str(len(TYPES))] + entries)
    if missing:
        print('no data yet (previous tables left as they are): ' + ', '.join(missing))
    return 0


if __name__ == '__main__':
    sys.exit(main())
