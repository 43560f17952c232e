// The page's inputs in its address: the query's keys are cuspreport's long
// option names and its values are written as on the command line, so that a
// bookmarked chart and the program read the same words the same way
// ("?date=1990-05-15&time=14:30&place=Warszawa&planets=1"). A flag is "key"
// or "key=1" ("key=0" leaves it off).

// The options of one chart, in the order the form writes them back.
export const kChartOptions = [
  'name', 'date', 'time', 'calendar', 'zone', 'summer', 'lon', 'lat', 'place',
  'planets', 'time-window', 'uncertainty', 'orbs', 'mono',
];

const kFlags = new Set(['planets', 'time-window', 'mono']);

// Options the page sets itself (where the results go, in which format) or
// that make no chart: a query may not give them.
const kPageOptions = new Set([
  'o', 'output', 'format', 'batch', 'find-place', 'h', 'help', 'version', 'q', 'quiet', 'dwady',
]);

export function isFlag(key) { return kFlags.has(key); }

// The command line of a query ("?date=…" or "date=…"): { args } with the
// options in the query's order, or { error } with the Polish message for a
// key the page cannot pass on. Keys the program does not know are passed
// on, so that the program names them as it would on a command line.
export function argumentsOfQuery(search) {
  const args = [];
  for (const [key, value] of new URLSearchParams(search)) {
    if (kPageOptions.has(key)) {
      return { error: `parametr „${key}” nie może być podany w adresie strony (strona sama ` +
                      'wybiera format i plik wyniku)' };
    }
    if (key === '') return { error: 'pusty parametr w adresie strony' };
    if (kFlags.has(key)) {
      if (value === '' || value === '1') args.push('--' + key);
      else if (value !== '0') {
        return { error: `parametr „${key}”: nieprawidłowa wartość „${value}”; dozwolone: ` +
                        `„${key}” lub „${key}=1” (włączone), „${key}=0” (wyłączone)` };
      }
      continue;
    }
    args.push('--' + key, value);
  }
  return { args };
}

// The query of the form's values ({ date: '1990-05-15', planets: true, … }):
// the chart's options in a fixed order, empty ones left out, flags as
// "key=1".
export function queryOfValues(values) {
  const query = new URLSearchParams();
  for (const key of kChartOptions) {
    const value = values[key];
    if (kFlags.has(key)) {
      if (value === true) query.append(key, '1');
    } else if (typeof value === 'string' && value.trim() !== '') {
      query.append(key, value.trim());
    }
  }
  return query.toString();
}

// The form's values of a query: strings for the options, true for the
// flags that are on; keys outside the chart's options are left out.
export function valuesOfQuery(search) {
  const values = {};
  for (const [key, value] of new URLSearchParams(search)) {
    if (!kChartOptions.includes(key)) continue;
    values[key] = kFlags.has(key) ? value === '' || value === '1' : value;
  }
  return values;
}

// Whether the query names a whole chart: a date, a time, and a place or the
// zone with both coordinates (the program says what else is wrong).
export function isComplete(values) {
  const given = (key) => typeof values[key] === 'string' && values[key].trim() !== '';
  return given('date') && given('time') &&
         (given('place') || (given('zone') && given('lon') && given('lat')));
}
