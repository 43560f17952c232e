"""The Earth's series of ERFA's eraEpv00, shortened for the planets.

eraEpv00 sums 1951 terms a cos(b + c t) (t in Julian years from J2000,
some terms times t or t^2) for the Earth's heliocentric position and
velocity and the Sun's barycentric one, each term with a sine and a cosine.
Most terms are far below what the planets' longitudes can show: this script
reads the coefficients from ERFA's own epv00.c and keeps
  - of the Sun-to-Earth terms, those whose position term can reach
    POSITION_FLOOR au or whose velocity term can reach VELOCITY_FLOOR au a
    year anywhere in 1000-3000 (|t| <= 1000);
  - of the barycentre-to-Sun terms (they only move the Earth's barycentric
    velocity, the aberration's: 1 au a year is 0.0033" of it), those whose
    velocity term can reach BARYCENTRE_FLOOR au a year;
in ERFA's order, and writes them as C++ tables, with the bounds of what the
terms left out can add up to, component by component, in a comment: the
shortened Earth is within those bounds of eraEpv00's everywhere in
1000-3000, and a test holds it to them.

    earth_series.py EPV00_C OUTPUT
"""
import re
import sys

POSITION_FLOOR = 2e-7  # au: 30 km, 0.04" of the Sun's direction
VELOCITY_FLOOR = 2e-6  # au a year: 3e-7 degrees a day of the Sun's speed
BARYCENTRE_FLOOR = 1e-5  # au a year
YEARS = 1000.0  # |t| over the planets' range, 1000-3000

def arrays(source):
    """Each named coefficient array of epv00.c as a list of (a, b, c)."""
    found = {}
    for name, body in re.findall(r"static const double (\w+)\[\] = \{(.*?)\};", source, re.S):
        body = re.sub(r"/\*.*?\*/", "", body, flags=re.S)
        numbers = re.findall(r"[-+]?\d+\.\d*(?:[eE][-+]?\d+)?", body)
        if len(numbers) % 3:
            sys.exit(f"earth_series.py: {name} does not hold whole terms")
        found[name] = [tuple(numbers[i:i + 3]) for i in range(0, len(numbers), 3)]
    return found

def reach(term, power):
    """The largest position and velocity term over |t| <= YEARS."""
    a, c = abs(float(term[0])), abs(float(term[2]))
    position = a * YEARS**power
    velocity = a * c * YEARS**power + (power * a * YEARS**(power - 1) if power else 0.0)
    return position, velocity

def main():
    source = open(sys.argv[1]).read()
    found = arrays(source)
    rotation = dict(re.findall(r"(am\d\d) =\s*([-+]?\d+\.\d+)", source))
    series = [f"{body}{power}{axis}" for body in "es" for power in "012" for axis in "xyz"]
    missing = [name for name in series if name not in found]
    if missing or len(rotation) != 7:
        sys.exit(f"earth_series.py: {sys.argv[1]} is not the epv00.c expected ({missing})")

    out = ["// Written by houses/planets/build/earth_series.py from ERFA's epv00.c",
           "// (Copyright (C) 2013-2021, NumFOCUS Foundation, derived with permission",
           "// from the SOFA library; BSD-style licence, packaging/copyright): the",
           "// terms it keeps, in ERFA's order. Do not edit.", ""]
    kept_total = 0
    bounds = {}
    for name in series:
        body, power = name[0], int(name[1])
        kept, dropped_position, dropped_velocity = [], 0.0, 0.0
        for term in found[name]:
            position, velocity = reach(term, power)
            keep = (velocity >= BARYCENTRE_FLOOR if body == "s" else
                    position >= POSITION_FLOOR or velocity >= VELOCITY_FLOOR)
            if keep:
                kept.append(term)
            else:
                dropped_position += position
                dropped_velocity += velocity
        kept_total += len(kept)
        bounds[name] = (dropped_position, dropped_velocity)
        out.append(f"// {name}: {len(kept)} of {len(found[name])} terms.")
        out.append(f"inline constexpr std::array<EarthTerm, {len(kept)}> k_{name} = {{{{")
        out += [f"    {{{a}, {b}, {c}}}," for a, b, c in kept]
        out.append("}};")
    out.append(f"// {kept_total} terms in all.")
    # What the terms left out can add, per component of the series'
    # ecliptic axes: the heliocentric position (au) and velocity (au a
    # year), the barycentric velocity.
    out.append("// Left out, at most: heliocentric position, velocity; barycentric velocity.")
    for axis in "xyz":
        helio_p = sum(bounds[f"e{p}{axis}"][0] for p in range(3))
        helio_v = sum(bounds[f"e{p}{axis}"][1] for p in range(3))
        bary_v = helio_v + sum(bounds[f"s{p}{axis}"][1] for p in range(3))
        out.append(f"//   {axis}: {helio_p:.3e} au, {helio_v:.3e} au/year; {bary_v:.3e} au/year")
    out.append("")
    for name in ("am12", "am13", "am21", "am22", "am23", "am32", "am33"):
        out.append(f"inline constexpr double k_{name} = {rotation[name]};")
    open(sys.argv[2], "w").write("\n".join(out) + "\n")

main()
