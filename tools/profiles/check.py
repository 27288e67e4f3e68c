#!/usr/bin/env python3
"""Compares the computed section properties with published tables and checks
the layout of the generated library files.

    python3 tools/profiles/check.py

A, Iy, Iz, Wel,y, Wel,z, Wpl,y and Wpl,z must agree within 1 %; It, Iw and
e0 come from approximate formulas (or are rounded coarsely in the sources)
and are only reported.  data/reference_gost.csv (file,designation,quantity,
value), when present, adds published values for the Russian series.
"""

import csv
import io
import os
import sys

sys.dont_write_bytecode = True     # keep the source folder clean
import generate as gen             # noqa: E402

TOLERANCE = 0.01
ASSERTED = ('A', 'Iy', 'Iz', 'Wely', 'Welz', 'Wply', 'Wplz')
REPORTED = ('It', 'Iw', 'e0')

# Published values, units cm², cm⁴, cm³, cm⁶ and e0 in mm; an empty field is
# not given by the source.
#   hea, heb, hem, ipe: ArcelorMittal sales programme (EN 10365 dimensions).
#   iii: DIN 1025-1 tables (Wpl,y = 2 Sx); It, Iw ArcelorMittal.
#   uuu: DIN 1026-1 tables (Wpl,y = 2 Sx), Wpl,z and It, Iw ArcelorMittal.
#   usp: DIN 1026-2 tables (Wpl,y = 2 Sx).
#   ruuttoru: SSAB Domex Tube / Steel Designers' Manual, EN 10219 corner radii.
#   risttoru: EN 10219 cold formed RHS table (b2bmetal.eu); 200x100x8 rounded
#             catalogue values.
#   toru: EN 10219-2 / EN 10210-2 circular hollow section tables.
REFERENCE = """\
file,designation,A,Iy,Iz,Wely,Welz,Wply,Wplz,It,Iw,e0
hea,100,21.24,349.2,133.8,72.76,26.76,83.01,41.14,5.24,2581,
hea,200,53.83,3692,1336,388.6,133.6,429.5,203.8,20.98,108000,
hea,300,112.5,18260,6310,1260,420.6,1383,641.2,85.17,1200000,
hea,500,197.5,86970,10370,3550,691.1,3949,1059,309.3,5643000,
hea,1000,346.8,553800,14000,11190,933.6,12820,1470,822.4,32070000,
heb,100,26.04,449.5,167.3,89.91,33.45,104.2,51.42,9.25,3375,
heb,200,78.08,5696,2003,569.6,200.3,642.5,305.8,59.28,171100,
heb,300,149.1,25170,8563,1678,570.9,1869,870.1,185.0,1688000,
heb,600,270.0,171000,13530,5701,902.0,6425,1391,667.2,10970000,
heb,1000,400.0,644700,16280,12890,1085,14860,1716,1254,37640000,
hem,100,53.24,1143,399.2,190.4,75.31,235.8,116.3,68.21,9925,
hem,200,131.3,10640,3651,967.4,354.5,1135,543.2,259.4,346300,
hem,300,303.1,59200,19400,3482,1252,4078,1913,1408,4386000,
hem,500,344.3,161900,19150,6180,1252,7094,,1539,11190000,
hem,1000,444.2,722300,18460,14330,1222,16570,1940,,43020000,
ipe,80,7.64,80.14,8.49,20.03,3.69,23.22,5.82,0.70,118,
ipe,200,28.48,1943,142.4,194.3,28.47,220.6,44.61,6.98,12990,
ipe,300,53.81,8356,603.8,557.1,80.50,628.4,125.2,20.12,125900,
ipe,400,84.46,23130,1318,1156,146.4,1307,229.0,51.08,490000,
ipe,600,156.0,92080,3387,3069,307.9,3512,485.6,165.4,2846000,
iii,80,7.57,77.8,6.29,19.5,3.00,22.8,,0.87,87.5,
iii,200,33.4,2140,117,214,26.0,250,,13.5,10520,
iii,300,69.0,9800,451,653,72.2,762,,56.8,91850,
iii,400,118,29210,1160,1460,149,1714,,170,419600,
iii,500,179,68740,2480,2750,268,3240,,402,1403000,
uuu,80,11.0,106,19.4,26.5,6.36,31.8,,2.16,168,14.5
uuu,100,13.5,206,29.3,41.2,8.49,49.0,16.2,2.81,414,15.5
uuu,140,20.4,605,62.7,86.4,14.8,102.8,28.3,,,17.5
uuu,200,32.2,1910,148,191,27.0,228,51.8,11.9,9070,20.1
uuu,300,58.8,8030,495,535,67.8,632,,37.4,69100,27.0
uuu,400,91.5,20350,846,1020,102,,,81.6,221000,26.5
usp,80,10.1,107,25.5,26.8,8.0,31.2,,,,18.2
usp,140,18.4,600,78.8,85.6,18.2,98.8,,,,21.7
usp,200,29.0,1910,187,191,34.5,220,,,,25.6
usp,300,56.6,7820,538,522,75.6,614,,,,28.9
usp,400,91.9,20980,1050,1050,123,1262,,,,29.8
ruuttoru,20x20x2,1.34,0.692,0.692,0.692,0.692,0.877,0.877,1.21,,
ruuttoru,25x25x2,1.74,1.48,1.48,1.19,1.19,1.47,1.47,2.53,,
ruuttoru,40x40x4,5.35,11.07,11.07,5.54,5.54,7.01,7.01,19.44,,
ruuttoru,50x50x5,8.36,27.04,27.04,10.82,10.82,13.70,13.70,47.46,,
ruuttoru,60x60x5,10.36,50.49,50.49,16.83,16.83,20.88,20.88,86.42,,
ruuttoru,70x70x5,12.4,84.6,84.6,24.2,24.2,29.6,29.6,142,,
risttoru,40x20x2,2.14,4.05,1.34,2.02,1.34,2.61,1.60,3.45,,
risttoru,40x30x2.5,3.09,6.45,4.10,3.23,2.74,4.03,3.30,8.47,,
risttoru,50x30x4,5.35,15.25,6.69,6.10,4.46,8.05,5.58,16.53,,
risttoru,60x40x3,5.41,25.38,13.44,8.46,6.72,10.53,7.94,29.28,,
risttoru,200x100x8,43.2,2091,,,,,,,,
toru,48.3x3,4.27,,,,,,,,,
toru,114.3x5,17.2,257,257,45.0,45.0,59.8,59.8,,,
toru,168.3x5,25.7,856,856,102,102,133,133,,,
toru,219.1x8,53.1,2960,2960,,,,,,,
"""

ALIASES = {'a': 'A', 'iy': 'Iy', 'iz': 'Iz', 'wely': 'Wely', 'welz': 'Welz',
           'wply': 'Wply', 'wplz': 'Wplz', 'it': 'It', 'iw': 'Iw', 'e0': 'e0'}


def quantity_name(text):
    key = ''.join(c for c in text.lower() if c.isalnum())
    return ALIASES.get(key)


def builtin_references():
    refs = []
    for rec in csv.DictReader(io.StringIO(REFERENCE)):
        for q in ASSERTED + REPORTED:
            if rec[q].strip():
                refs.append((rec['file'], rec['designation'], q, float(rec[q])))
    return refs


def gost_references():
    path = os.path.join(gen.DATA_DIR, 'reference_gost.csv')
    if not os.path.exists(path):
        return [], []
    refs, unknown = [], []
    with open(path, newline='', encoding='utf-8') as f:
        lines = [ln for ln in f if ln.strip() and not ln.lstrip().startswith('#')]
    for rec in csv.DictReader(lines):
        stem = rec['file'].strip()
        if stem.endswith('.csv') or stem.endswith('.prf'):
            stem = stem[:-4]
        q = quantity_name(rec['quantity'])
        if q is None:
            unknown.append(rec['quantity'])
            continue
        refs.append((stem, rec['designation'].strip(), q, float(rec['value'])))
    return refs, sorted(set(unknown))


def compare(refs):
    kinds = {stem: kind for _, stem, _, kind in gen.TYPES}
    cache = {}
    failures = []
    worst = {}          # (stem, quantity) -> (deviation, designation)
    info = []
    for stem, des, q, ref in refs:
        if stem not in cache:
            cache[stem] = gen.load_series(stem, kinds[stem]) if stem in kinds else None
        series = cache[stem]
        if series is None:
            failures.append('%s: no data file' % stem)
            continue
        match = [p for row, p in series if row['designation'] == des]
        if not match:
            failures.append('%s %s: not in the data' % (stem, des))
            continue
        val = match[0].get(q)
        if val is None:
            failures.append('%s %s: %s not computed' % (stem, des, q))
            continue
        dev = (val - ref) / ref
        if q in ASSERTED:
            key = (stem, q)
            if key not in worst or abs(dev) > abs(worst[key][0]):
                worst[key] = (dev, des)
            if abs(dev) > TOLERANCE:
                failures.append('%s %s %s: computed %.5g, published %.5g (%+.2f %%)'
                                % (stem, des, q, val, ref, 100 * dev))
        else:
            info.append('%-9s %-11s %-3s computed %-10.5g published %-10.5g %+6.1f %%'
                        % (stem, des, q, val, ref, 100 * dev))
    return worst, info, failures


# ---------------------------------------------------------------- file layout

TOKENS = {1: 17, 2: 16, 3: 11, 4: 15, 5: 3}
# Columns (counted after the designation) where the program reads 1 as "not
# given"; for channels a 0 in Wpl,y or Wpl,z means the same and is caught
# below as a value that is not positive.
MARKER_COLUMNS = {1: (5, 9, 11, 12), 2: (9, 12, 13, 14)}   # Wpl,y Wpl,z It Iw


def check_files():
    problems = []
    counts = {}
    with open(os.path.join(gen.OUT_DIR, 'profdef.txt'), encoding='cp1257') as f:
        tok = f.read().split()
    if len(tok[0]) > 19 or int(tok[1]) != len(gen.TYPES):
        problems.append('profdef.txt: bad header or count')
    names = tok[2::2]
    if names != [t[0] for t in gen.TYPES] or any(len(w) > 39 for w in tok[2:]):
        problems.append('profdef.txt: type list differs')
    for name, stem, code, _ in gen.TYPES:
        path = os.path.join(gen.OUT_DIR, stem + '.prf')
        if not os.path.exists(path):
            counts[name] = None
            continue
        with open(path, encoding='cp1257') as f:
            tok = f.read().split()
        m = int(tok[0])
        n = TOKENS[code]
        if len(tok) != 1 + m * n:
            problems.append('%s: %d tokens for %d records' % (stem, len(tok), m))
            continue
        for i in range(m):
            rec = tok[1 + i * n: 1 + (i + 1) * n]
            if len(rec[0]) > 19:
                problems.append('%s %s: designation too long' % (stem, rec[0]))
            vals = [float(x) for x in rec[1:]]
            for col in MARKER_COLUMNS.get(code, ()):
                if vals[col - 1] == 1.0:
                    problems.append('%s %s: value 1 in a marker column' % (stem, rec[0]))
            if any(v <= 0 for v in vals):
                problems.append('%s %s: value not positive' % (stem, rec[0]))
        counts[name] = m
    return counts, problems


def main():
    refs = builtin_references()
    gost, unknown = gost_references()
    worst, info, failures = compare(refs + gost)
    print('Largest deviation from the published values (1 % allowed):')
    stems = []
    for key in worst:
        if key[0] not in stems:
            stems.append(key[0])
    for stem in stems:
        parts = []
        for q in ASSERTED:
            if (stem, q) in worst:
                dev, des = worst[(stem, q)]
                parts.append('%s %+.2f%% (%s)' % (q, 100 * dev, des))
        print('  %-9s %s' % (stem, ', '.join(parts)))
    print('\nFor information (approximate formulas or coarse sources):')
    for line in info:
        print('  ' + line)
    if not gost:
        print('\nno data/reference_gost.csv: Russian series not compared')
    if unknown:
        print('\nreference_gost.csv: quantities not understood: ' + ', '.join(unknown))
    counts, problems = check_files()
    print('\nLibrary files:')
    for name, m in counts.items():
        print('  %-11s %s' % (name, 'missing' if m is None else '%d records' % m))
    failures += problems
    if failures:
        print('\nFAILED:')
        for f in failures:
            print('  ' + f)
        return 1
    print('\nall checks passed')
    return 0


if __name__ == '__main__':
    sys.exit(main())
