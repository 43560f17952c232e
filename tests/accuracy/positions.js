// Apparent geocentric ecliptic longitudes and latitudes of date from
// astronomy-engine, for the planets' accuracy test.
//
//   node positions.js DATES_FILE
//
// DATES_FILE holds one Julian Day in Universal Time a line. For each date and
// body one line is printed: "index body longitude latitude" (degrees, true
// ecliptic and equinox of date), then "index delta_t seconds": Delta T at the
// same decimal year. astronomy-engine turns UT into TT with the same
// Espenak-Meeus polynomials as the library, though it counts its decimal
// year from January 15 in tropical years; the year is matched here so that
// the two transcriptions of the polynomials can be compared exactly.
'use strict';
const fs = require('fs');
const Astronomy = require('astronomy-engine');

const kJ2000 = 2451545.0;
const kYear2000 = 2451544.5;  // 2000 January 1, 0h: the library's year 2000.0
const kDaysPerGregorianYear = 365.2425;  // the library's year
const kDaysPerTropicalYear = 365.24217;  // astronomy-engine's, from January 15
const bodies = [
  ['sun', Astronomy.Body.Sun], ['moon', Astronomy.Body.Moon],
  ['mercury', Astronomy.Body.Mercury], ['venus', Astronomy.Body.Venus],
  ['mars', Astronomy.Body.Mars], ['jupiter', Astronomy.Body.Jupiter],
  ['saturn', Astronomy.Body.Saturn], ['uranus', Astronomy.Body.Uranus],
  ['neptune', Astronomy.Body.Neptune], ['pluto', Astronomy.Body.Pluto],
];

const dates = fs.readFileSync(process.argv[2], 'utf8').split('\n').filter((l) => l.trim() !== '');
const lines = [];
dates.forEach((text, index) => {
  const time = Astronomy.MakeTime(Number(text) - kJ2000);  // days of UT from J2000
  for (const [name, body] of bodies) {
    // The geocentric vector on the J2000 equator, with light time and (but
    // for the Moon, whose vector is geometric) aberration, turned onto the
    // true ecliptic of date.
    const ecliptic = Astronomy.Ecliptic(Astronomy.GeoVector(body, time, true));
    lines.push(`${index} ${name} ${ecliptic.elon.toPrecision(17)} ${ecliptic.elat.toPrecision(17)}`);
  }
  const year = 2000 + (Number(text) - kYear2000) / kDaysPerGregorianYear;
  const deltaT = Astronomy.DeltaT_EspenakMeeus(14 + (year - 2000) * kDaysPerTropicalYear);
  lines.push(`${index} delta_t ${deltaT.toPrecision(17)} 0`);
});
process.stdout.write(lines.join('\n') + '\n');
