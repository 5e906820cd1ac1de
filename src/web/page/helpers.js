// What the page's parts share: their elements, the core's texts both ways, and View's windows.

export const $ = (id) => document.getElementById(id);

// Texts from the core are bytes, taken one character each (its tables are JSON whose strings
// say each character as it is to be shown); a name or a note the core gives as UTF-8, as the
// desktop reads it, is read by coreName.
export function coreText(core, pointer) {
  const heap = core.HEAPU8;
  let end = pointer;
  while (heap[end] !== 0) end++;
  let out = "";
  for (let i = pointer; i < end; i += 8192)
    out += String.fromCharCode.apply(null, heap.subarray(i, Math.min(end, i + 8192)));
  return out;
}

const decoder = new TextDecoder();
export function coreName(core, pointer) {
  const heap = core.HEAPU8;
  let end = pointer;
  while (heap[end] !== 0) end++;
  return decoder.decode(heap.subarray(pointer, end));
}

// Calls the core with texts, as their UTF-8 bytes ended by a NUL, and then, if given, data
// and its size; all live in the core's heap for the call only.
const encoder = new TextEncoder();
export function withCoreBytes(core, strings, data, call) {
  const held = [];
  const copy = (bytes) => {
    const pointer = core._malloc(Math.max(bytes.length, 1));
    if (!pointer) throw new RangeError("out of memory");
    held.push(pointer);
    core.HEAPU8.set(bytes, pointer);
    return pointer;
  };
  try {
    const pointers = strings.map((s) => copy(encoder.encode(s + "\0")));
    return data ? call(...pointers, copy(data), data.length) : call(...pointers);
  } finally {
    held.forEach((pointer) => core._free(pointer));
  }
}

// A text's UTF-8 bytes, or null for none.
export const utf8Of = (value) => (value === null ? null : encoder.encode(value));

// A note above the panel, for what the page did not do as asked; it stays until closed.
export function showNote(message, ...buttons) {
  const note = document.createElement("p");
  note.className = "note";
  note.setAttribute("role", "status");
  const close = document.createElement("button");
  close.type = "button";
  close.className = "close";
  close.textContent = "\u00D7";
  close.setAttribute("aria-label", "Close the note");
  close.addEventListener("click", () => note.remove());
  note.append(message, ...buttons, close);
  $("notes").append(note);
  return note;
}

// Downloads text (its characters as UTF-8) or bytes under name without its folder, as the
// desktop would name the file it writes; gives the name.
export function download(name, content) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([content], {type: "text/plain"}));
  link.download = name.replace(/^.*[\\/]/, "");
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  return link.download;
}

// What a thrown thing says, for a box.
export function reasonOf(error) {
  return String(error && error.message ? error.message : error);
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

// Shows a dialog; the promise is kept with its returnValue once it is closed. A close from
// before it was shown again (its event can come after the next showModal) is not the answer.
export function answerOf(dialog) {
  dialog.showModal();
  return new Promise((answered) => {
    const closed = () => {
      if (dialog.open) return;
      dialog.removeEventListener("close", closed);
      answered(dialog.returnValue);
    };
    dialog.addEventListener("close", closed);
  });
}
