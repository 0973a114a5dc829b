// SPDX-License-Identifier: GPL-3.0-or-later
// Moves text between the page and the program compiled to WebAssembly
// (tarvenix.js): every reading, number, result line, text and file is made
// there; this script only hands texts over and puts the answers in place.
'use strict';

// A browser that cannot run the program is told so, and Calculate stays
// off. (The program cannot give this text: it is the page's own English.)
function tarvenixUnsupported() {
  document.getElementById('unsupported').hidden = false;
}

var Module = {
  // The program compiled as index.html started it (streaming, while the page
  // was read), else fetched and compiled now.
  instantiateWasm: function (imports, receive) {
    var compiling = window.tarvenixCompiling || Promise.reject(new Error('no streaming compile'));
    compiling.catch(function () {
      return fetch('tarvenix.wasm').then(function (response) { return response.arrayBuffer(); })
        .then(function (bytes) { return WebAssembly.compile(bytes); });
    }).then(function (module) {
      return WebAssembly.instantiate(module, imports).then(function (instance) { return [instance, module]; });
    }).then(function (made) { receive(made[0], made[1]); }, tarvenixUnsupported);
    return {};
  },
  onAbort: tarvenixUnsupported,
  onRuntimeInitialized: function () { Page.start(); }
};

var Page = (function () {
  var language = 1;
  var texts = null;
  var byId = function (id) { return document.getElementById(id); };

  // Calls an exported function. Each text argument is copied in as its
  // UTF-8 bytes followed by their count, and freed after the call.
  var encoder = new TextEncoder();
  var decoder = new TextDecoder();
  function call(name) {
    var kept = [];
    var args = [];
    Array.prototype.slice.call(arguments, 1).forEach(function (arg) {
      if (typeof arg !== 'string') {
        args.push(arg);
        return;
      }
      var bytes = encoder.encode(arg);
      var copy = Module._malloc(bytes.length + 1);
      Module.HEAPU8.set(bytes, copy);
      kept.push(copy);
      args.push(copy, bytes.length);
    });
    var answer = Module['_' + name].apply(null, args);
    kept.forEach(function (copy) { Module._free(copy); });
    return answer;
  }
  // The text an exported function returns, read by the size it gives.
  function text() {
    var start = call.apply(null, arguments);
    return decoder.decode(Module.HEAPU8.subarray(start, start + Module._tx_answer_size()));
  }

  function fillSelect(select, rows, keep) {
    var chosen = select.value;
    select.textContent = '';
    rows.forEach(function (row) {
      var option = document.createElement('option');
      option.value = row[0];
      option.textContent = row[1];
      if (row[2]) option.title = row[2];
      select.appendChild(option);
    });
    if (keep && chosen !== '') select.value = chosen;
    if (select.selectedIndex < 0) select.selectedIndex = 0;
  }

  function fillNamedScales() {
    var select = byId('named-scale');
    select.textContent = '';
    var none = document.createElement('option');
    none.value = '';
    none.textContent = texts.chooseScale;
    select.appendChild(none);
    texts.families.forEach(function (family, index) {
      var group = document.createElement('optgroup');
      group.label = family;
      texts.scales.forEach(function (scale) {
        if (scale[0] !== index) return;
        var option = document.createElement('option');
        option.value = scale[2];
        option.textContent = scale[1];
        option.title = scale[5];
        group.appendChild(option);
      });
      select.appendChild(group);
    });
  }

  // Puts the language's texts in place; `reset` also takes its field values
  // (the scale fields' "1") and the first unit, as the window's switch does.
  function applyLanguage(reset) {
    texts = JSON.parse(text('tx_texts', language));
    document.documentElement.lang = texts.code;
    document.title = texts.title;
    byId('title').textContent = texts.title;
    texts.set.forEach(function (entry) {
      var element = byId(entry[1]);
      if (!element) return;
      if (entry[0] === 't') element.textContent = entry[2];
      else if (entry[0] === 'a') element.setAttribute('aria-label', entry[2]);
      else if (entry[0] === 'h') element.title = entry[2];
      else if (entry[0] === 'p') element.placeholder = entry[2];
      else if (entry[0] === 'v' && reset) element.value = entry[2];
    });
    var units = texts.units.map(function (unit) { return [unit[0], unit[0], unit[1]]; });
    fillSelect(byId('input-unit'), units, !reset);
    fillSelect(byId('output-unit'), units, !reset);
    fillSelect(byId('fraction'), texts.fractions, true);
    fillSelect(byId('language'), texts.languages.map(function (row, index) { return [String(index), row[1]]; }), false);
    byId('language').value = String(language);
    fillNamedScales();
    fillSelect(byId('measure-kind'), texts.measures, true);
    fillMeasureUnits();
    fillSelect(byId('rule-marks'), texts.ruleMarks, true);
    // The CSV kinds in the window's order: the decimal comma's first where
    // the language writes one.
    var point = byId('csv');
    var comma = byId('csv-comma');
    if (texts.decimalSign === ',') point.parentNode.insertBefore(comma, point);
    else point.parentNode.insertBefore(point, comma);
  }

  // The units of the measure chosen, after the value's own unit.
  function fillMeasureUnits() {
    var rows = [['', texts.measureAsGiven]];
    texts.measures.forEach(function (measure) {
      if (measure[0] !== byId('measure-kind').value) return;
      measure[2].forEach(function (unit) { rows.push([unit, unit]); });
    });
    fillSelect(byId('measure-output'), rows, true);
  }

  // The settings in the page's address, so a link opens the same setup.
  function saveAddress() {
    var query = new URLSearchParams({
      lang: texts.code, from: byId('input-unit').value, to: byId('output-unit').value,
      n: byId('numerator').value, d: byId('denominator').value, frac: byId('fraction').value
    });
    history.replaceState(null, '', '?' + query.toString());
  }

  // The address's settings, their names and units in any case (?FROM=FT).
  function loadAddress(query) {
    var given = {};
    query.forEach(function (value, name) { given[name.toLowerCase()] = value; });
    var put = function (id, value, filter) {
      if (value === undefined) return;
      var element = byId(id);
      element.value = filter ? filter(value) : value;
      if (element.selectedIndex !== undefined && element.selectedIndex < 0) element.selectedIndex = 0;
    };
    var unit = function (value) { return text('tx_unit_abbreviation', value); };
    var field = function (value) { return text('tx_scale_field', value, 1); };
    put('input-unit', given.from, unit);
    put('output-unit', given.to, unit);
    put('numerator', given.n, field);
    put('denominator', given.d, field);
    put('fraction', given.frac);
    showNamedScale();
  }

  // The named scale the scale fields hold, if any (the first of its ratio).
  function showNamedScale() {
    var shown = '';
    texts.scales.forEach(function (scale) {
      if (!shown && scale[3] === byId('numerator').value && scale[4] === byId('denominator').value) shown = scale[2];
    });
    byId('named-scale').value = shown;
  }

  // The scale questions: each answer follows every key, as in the window's
  // dialogs.
  var found = null;
  function value(id) { return byId(id).value; }
  function askFindScale() {
    found = JSON.parse(text('tx_find_scale', language, value('find-full'), value('find-measured')));
    byId('find-ratio').value = found.ratio;
    byId('find-nearest').value = found.nearest;
    byId('find-exact').value = found.exact;
    byId('find-hint').hidden = found.readable;
    byId('find-use-exact').disabled = !found.exactRatio;
    if (!found.exactRatio && found.namedRatio) byId('find-use-named').checked = true;
    byId('find-use').disabled = !found.namedRatio;
  }
  // Use: the exact ratio or the named scale's into the scale fields.
  function useFoundScale() {
    var exact = byId('find-use-exact').checked && found.exactRatio;
    var chosen = exact ? found.exactRatio : found.namedRatio;
    if (!chosen) return;
    byId('numerator').value = chosen[0];
    byId('denominator').value = chosen[1];
    byId('named-scale').value = exact ? '' : found.namedWord;
    if (byId('named-scale').selectedIndex < 0) byId('named-scale').value = '';
    scaleChanged();
  }
  function askScaleSpeed() {
    var answer = JSON.parse(text('tx_scale_speed', language, value('numerator'), value('denominator'),
      value('speed-distance'), value('speed-time'), value('speed-wanted')));
    byId('speed-scale').textContent = answer.scale;
    ['speed-distance', 'speed-time', 'speed-wanted'].forEach(function (id) { byId(id).disabled = !answer.usable; });
    byId('speed-km').value = answer.km;
    byId('speed-full').value = answer.full;
    byId('speed-needed').value = answer.needed;
    byId('speed-hint').textContent = answer.hint;
  }
  function askRescale() {
    var answer = JSON.parse(text('tx_rescale', value('rescale-from'), value('rescale-to')));
    byId('rescale-percent').value = answer.percent;
    byId('rescale-hint').hidden = answer.readable;
  }
  function askMeasure() {
    var answer = JSON.parse(text('tx_scaled_measure', language, value('measure-kind'), value('numerator'),
      value('denominator'), value('measure-value'), value('measure-output'),
      byId('measure-to-full').checked ? 1 : 0));
    byId('measure-scale').textContent = answer.scale;
    byId('measure-answer').value = answer.answer;
    byId('measure-hint').hidden = answer.readable || value('measure-value') === '' || !answer.usable;
  }
  function askAll() {
    askFindScale();
    askScaleSpeed();
    askRescale();
    askMeasure();
  }

  // The scale rule: its scale field takes the scale fields' ratio whenever
  // they change, and a rule shown is drawn again at it; Draw puts the SVG
  // the program draws in place.
  var ruleSvg = '';
  function fillRuleScale() { byId('rule-scale').value = text('tx_rule_scale', value('numerator'), value('denominator')); }
  function drawRule() {
    var drawn = JSON.parse(text('tx_scale_rule', language, value('rule-scale'), value('rule-marks'),
      value('rule-length')));
    ruleSvg = drawn.svg;
    var drawing = byId('rule-drawing');
    drawing.innerHTML = drawn.svg;
    drawing.setAttribute('aria-label', drawn.name);
    drawing.hidden = drawn.svg === '';
    byId('rule-problem').textContent = drawn.problem;
    byId('rule-print').disabled = drawn.svg === '';
    byId('rule-download').disabled = drawn.svg === '';
  }
  // The rule alone at its own size (style.css), until the printing ends.
  function printRule() {
    byId('rule-print-area').innerHTML = ruleSvg;
    document.body.dataset.print = 'rule';
    window.print();
  }
  function scaleChanged() {
    saveAddress();
    askScaleSpeed();
    askMeasure();
    fillRuleScale();
    if (ruleSvg !== '') drawRule();
  }

  function show(results, error) {
    var list = byId('results');
    list.value = results;
    list.scrollTop = list.scrollHeight;
    byId('error').textContent = error;
  }

  function calculate() {
    var answer = JSON.parse(text('tx_calculate', byId('input').value, byId('input-unit').value,
      byId('output-unit').value, byId('numerator').value, byId('denominator').value,
      Number(byId('fraction').value)));
    byId('status').textContent = text('tx_skipped_note', language);
    show(answer.results, answer.error);
  }

  function offer(file, name) {
    var link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  }

  function download(kind, name, type) {
    var size = call('tx_export', kind, language);
    if (size < 0) {
      byId('error').textContent = text('tx_export_message');
      return;
    }
    var start = call('tx_export_data');
    offer(new Blob([Module.HEAPU8.slice(start, start + size)], {type: type}), name);
  }

  function copy() {
    var note = text('tx_copied_note', language);
    var copied = function () { byId('status').textContent = note; };
    var results = text('tx_results_text');
    if (navigator.clipboard && window.isSecureContext) {
      navigator.clipboard.writeText(results).then(copied, function () {});
    } else {
      var list = byId('results');
      list.select();
      if (document.execCommand('copy')) copied();
    }
  }

  // The browser prints the results list alone (style.css), also from its
  // own menu.
  function fillPrintArea() { byId('print-area').textContent = text('tx_results_text'); }
  function print() {
    delete document.body.dataset.print;
    fillPrintArea();
    window.print();
  }

  function scaleField(field) {
    field.addEventListener('input', function () {
      var kept = text('tx_scale_field', field.value, 0);
      if (kept !== field.value) field.value = kept;
      showNamedScale();
    });
    // Leaving the field, as the window's exit rule.
    field.addEventListener('blur', function () {
      field.value = text('tx_scale_field', field.value, 1);
      scaleChanged();
    });
    field.addEventListener('input', function () {
      askScaleSpeed();
      askMeasure();
    });
  }

  function wire() {
    byId('calculate').addEventListener('click', calculate);
    byId('new-values').addEventListener('click', function () { byId('input').value = ''; byId('input').focus(); });
    byId('clear').addEventListener('click', function () {
      call('tx_clear');
      byId('input').value = '';
      byId('status').textContent = '';
      show('', '');
    });
    byId('copy').addEventListener('click', copy);
    byId('save').addEventListener('click', function () { download(0, 'tarvenix.txt', 'text/plain;charset=windows-1250'); });
    byId('csv').addEventListener('click', function () { download(1, 'tarvenix.csv', 'text/csv;charset=utf-8'); });
    byId('csv-comma').addEventListener('click', function () {
      download(2, 'tarvenix-decimal-comma.csv', 'text/csv;charset=utf-8');
    });
    byId('print').addEventListener('click', print);
    window.addEventListener('beforeprint', fillPrintArea);
    window.addEventListener('afterprint', function () { delete document.body.dataset.print; });
    byId('reverse').addEventListener('click', function () {
      var numerator = byId('numerator').value;
      byId('numerator').value = byId('denominator').value;
      byId('denominator').value = numerator;
      scaleChanged();
    });
    byId('named-scale').addEventListener('change', function () {
      var word = byId('named-scale').value;
      texts.scales.forEach(function (scale) {
        if (scale[2] !== word) return;
        byId('numerator').value = scale[3];
        byId('denominator').value = scale[4];
      });
      scaleChanged();
    });
    byId('language').addEventListener('change', function () {
      language = Number(byId('language').value);
      byId('status').textContent = '';  // a note in the language left
      applyLanguage(true);
      saveAddress();
      askAll();
      if (ruleSvg !== '') drawRule();
    });
    ['input-unit', 'output-unit', 'fraction'].forEach(function (id) { byId(id).addEventListener('change', saveAddress); });
    scaleField(byId('numerator'));
    scaleField(byId('denominator'));
    ['find-full', 'find-measured'].forEach(function (id) { byId(id).addEventListener('input', askFindScale); });
    ['speed-distance', 'speed-time', 'speed-wanted'].forEach(function (id) {
      byId(id).addEventListener('input', askScaleSpeed);
    });
    ['rescale-from', 'rescale-to'].forEach(function (id) { byId(id).addEventListener('input', askRescale); });
    byId('find-use').addEventListener('click', useFoundScale);
    byId('measure-kind').addEventListener('change', function () {
      fillMeasureUnits();
      askMeasure();
    });
    ['measure-value', 'measure-output', 'measure-to-model', 'measure-to-full'].forEach(function (id) {
      byId(id).addEventListener(id === 'measure-value' ? 'input' : 'change', askMeasure);
    });
    byId('rule-draw').addEventListener('click', drawRule);
    ['rule-scale', 'rule-length'].forEach(function (id) {
      byId(id).addEventListener('keydown', function (event) {
        if (event.key === 'Enter' && !event.ctrlKey && !event.metaKey) drawRule();
      });
    });
    byId('rule-print').addEventListener('click', printRule);
    byId('rule-download').addEventListener('click', function () {
      offer(new Blob([ruleSvg], {type: 'image/svg+xml'}), 'tarvenix-rule.svg');
    });
    // Calculate from anywhere: Ctrl+Enter, and F9 as in the window.
    document.addEventListener('keydown', function (event) {
      if ((event.key === 'Enter' && (event.ctrlKey || event.metaKey)) || event.key === 'F9') {
        event.preventDefault();
        calculate();
      }
    });
  }

  function start() {
    var query = new URLSearchParams(location.search);
    var lang = null;
    query.forEach(function (value, name) { if (name.toLowerCase() === 'lang') lang = value; });
    var asked = lang ? call('tx_language_of_code', lang) : -1;
    language = asked >= 0 ? asked : call('tx_language_for', (navigator.languages || [navigator.language]).join(','));
    applyLanguage(true);
    loadAddress(query);
    fillRuleScale();
    byId('rule-length').value = texts.ruleLength;
    wire();
    byId('calculate').disabled = false;
    if (window.performance && performance.mark) performance.mark('tarvenix-ready');
    // The scale questions' answers (in closed sections) in the next task, so
    // they do not hold back Calculate; the page is whole after them.
    setTimeout(function () {
      askAll();
      document.body.dataset.ready = 'yes';
    }, 0);
    // The offline copy is made once the page can calculate, so its fetching
    // does not delay the start.
    if ('serviceWorker' in navigator) {
      setTimeout(function () { navigator.serviceWorker.register('service-worker.js'); }, 0);
    }
  }

  return {start: start};
})();
