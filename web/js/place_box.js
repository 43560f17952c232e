// The place box: a combobox whose list is what the atlas offers for the text
// typed so far (the program's own lookup, exported by its module:
// houses_complete_place), with region, country, population and zone. Arrow
// keys move through the list, Enter or a click picks, Escape closes. A picked
// place is given to the program by the text that names exactly it (its name,
// or with region or country, or its id); a typed text is given as it is, and
// the program says what it matches when the box is left (its change event)
// or the form sent; while one types, only the list follows.
import { atlasFiles, kDataEnvironment } from './data_files.js';
import { searchInstance } from './program_run.js';

let search = null;  // Promise of a persistent module instance with the atlas loaded

function searcher() {
  search ??= atlasFiles().then((files) => searchInstance('cuspreport', files, kDataEnvironment));
  search.catch(() => { search = null; });
  return search;
}

// "Kraków, małopolskie, Polska — 755050 mieszk., …, Europe/Warsaw [id 3094802]"
function parseLine(line) {
  const [text, described] = line.split('\t');
  const id = /\[id (\d+)\]$/.exec(described)?.[1] ?? '';
  const shown = described.replace(/ \[id \d+\]$/, '');
  const name = shown.split(' — ')[0];
  const zone = /, ([^,]+)$/.exec(shown)?.[1] ?? '';
  return { text, shown, name, zone, id };
}

export function attachPlaceSearch(input, { statusLine, onPicked }) {
  const list = document.getElementById(input.getAttribute('aria-controls'));
  let offered = [];
  let active = -1;
  let asked = 0;
  let timer = null;

  function close() {
    list.hidden = true;
    input.setAttribute('aria-expanded', 'false');
    input.removeAttribute('aria-activedescendant');
    active = -1;
  }

  function highlight(index) {
    active = index;
    [...list.children].forEach((item, i) => item.setAttribute('aria-selected', String(i === index)));
    if (index >= 0) {
      input.setAttribute('aria-activedescendant', list.children[index].id);
      list.children[index].scrollIntoView({ block: 'nearest' });
    } else {
      input.removeAttribute('aria-activedescendant');
    }
  }

  function pick(index) {
    const place = offered[index];
    if (!place) return;
    input.value = place.name;
    input.dataset.shown = place.name;
    input.dataset.picked = place.text;
    const zone = document.getElementById('zone');
    zone.placeholder = place.zone;
    close();
    statusLine.textContent = `Wybrano: ${place.shown}.`;
    onPicked();
  }

  function show(places) {
    offered = places;
    list.replaceChildren(...places.map((place, i) => {
      const item = document.createElement('li');
      item.id = `place-${i}`;
      item.setAttribute('role', 'option');
      item.setAttribute('aria-selected', 'false');
      item.textContent = place.shown;
      item.addEventListener('mousedown', (event) => event.preventDefault());  // keeps the focus
      item.addEventListener('click', () => pick(i));
      return item;
    }));
    const open = places.length > 0;
    list.hidden = !open;
    input.setAttribute('aria-expanded', String(open));
    highlight(-1);
  }

  async function lookUp() {
    const text = input.value.trim();
    const number = ++asked;
    if (text.length < 2) {
      show([]);
      return;
    }
    try {
      if (!search) statusLine.textContent = 'Wczytywanie atlasu miejscowości…';
      const instance = await searcher();
      if (number !== asked) return;
      const lines = instance.ccall('houses_complete_place', 'string', ['string'], [text])
        .split('\n').filter((line) => line !== '');
      if (lines[0]?.startsWith('!')) throw new Error(lines[0].slice(1));
      show(lines.map(parseLine));
      statusLine.textContent = lines.length === 0
        ? `W atlasie nie ma miejscowości zaczynającej się od „${text}”.`
        : `Pasujące miejscowości: ${lines.length}. Strzałka w dół otwiera listę.`;
    } catch (error) {
      statusLine.textContent = `Atlas miejscowości niedostępny: ${error.message}`;
    }
  }

  input.addEventListener('input', () => {
    delete input.dataset.picked;
    document.getElementById('zone').placeholder = '';
    clearTimeout(timer);
    timer = setTimeout(lookUp, 150);
  });
  input.addEventListener('keydown', (event) => {
    if (event.key === 'ArrowDown' && offered.length > 0) {
      list.hidden = false;
      input.setAttribute('aria-expanded', 'true');
      highlight(Math.min(active + 1, offered.length - 1));
      event.preventDefault();
    } else if (event.key === 'ArrowUp' && !list.hidden) {
      highlight(Math.max(active - 1, 0));
      event.preventDefault();
    } else if (event.key === 'Enter' && !list.hidden && active >= 0) {
      pick(active);
      event.preventDefault();
    } else if (event.key === 'Escape' && !list.hidden) {
      close();
      event.preventDefault();
    }
  });
  input.addEventListener('blur', () => setTimeout(close, 100));
  input.addEventListener('focus', () => { if (input.value.trim().length >= 2) searcher(); });
}
