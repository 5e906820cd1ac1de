// What the page's parts share: their elements, the core's texts both ways, and View's windows.

export const $ = (id) => document.getElementById(id);

// Texts from the core are bytes, taken one character each, as the desktop takes them.
export function coreText(core, pointer) {
  const heap = core.HEAPU8;
  let end = pointer;
  while (heap[end] !== 0) end++;
  let out = "";
  for (let i = pointer; i < end; i += 8192)
    out += String.fromCharCode.apply(null, heap.subarray(i, Math.min(end, i + 8192)));
  return out;
}

// Calls the core with texts, as NUL-terminated bytes one a character (a character beyond a
// byte goes as "?"), and then, if given, data and its size; all live in the core's heap for
// the call only.
export function withCoreBytes(core, strings, data, call) {
  const pointers = strings.map((s) => {
    const p = core._malloc(s.length + 1);
    for (let i = 0; i < s.length; i++) {
      const c = s.charCodeAt(i);
      core.HEAPU8[p + i] = c < 256 ? c : 63;
    }
    core.HEAPU8[p + s.length] = 0;
    return p;
  });
  const bytes = data ? core._malloc(Math.max(data.length, 1)) : 0;
  if (data) core.HEAPU8.set(data, bytes);
  try {
    return data ? call(...pointers, bytes, data.length) : call(...pointers);
  } finally {
    if (data) core._free(bytes);
    pointers.forEach((p) => core._free(p));
  }
}

// A window of the View menu: its button shows and hides it and is pressed while it shows;
// shown() redraws it from the core. Gives the toggle, for the window's key.
export function viewWindow(section, button, shown) {
  const toggle = () => {
    section.hidden = !section.hidden;
    button.setAttribute("aria-pressed", section.hidden ? "false" : "true");
    shown();
  };
  button.addEventListener("click", toggle);
  return toggle;
}

// A table's column heads, as the core titles them.
export function headRow(table, titles) {
  const head = table.createTHead().insertRow();
  for (const title of titles) {
    const th = document.createElement("th");
    th.textContent = title;
    th.scope = "col";
    head.appendChild(th);
  }
}
