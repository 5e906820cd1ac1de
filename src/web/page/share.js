// Sharing by link: "Share" puts the Source pane's program (and the case file the Checks pane
// holds, if any) into the address's fragment, compressed, so that no server ever sees it; the link
// is shown in a field named "Share link" and copied to the clipboard. Opening such a link puts
// the program in the Source pane and assembles it; the work kept from before stays kept, to
// come back to. A damaged or oversized link says so and changes nothing.
import {$, reasonOf, showNote} from "./helpers.js";

// What a link may carry at most, so that an address never grows past what browsers keep: the
// fragment's characters, and each text once unpacked.
const kMaxFragment = 60000;
const kMaxText = 1 << 20;

const texts = {
  opened: (name) => `This is ${name} from a shared link. Your own work is kept, as it was.`,
  back: "Back to my work",
  damaged: (why) => `The shared link could not be read (${why}); nothing was changed.`,
  tooLong: "The program is too long to share as a link; save it and share the file instead.",
  copied: "The link is copied to the clipboard.",
};

const base64url = (bytes) => {
  let binary = "";
  for (let i = 0; i < bytes.length; i += 8192)
    binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
  return btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
};

function unbase64url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text)) throw new Error("not a link's characters");
  const binary = atob(text.replace(/-/g, "+").replace(/_/g, "/"));
  return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}

// A text (as UTF-8) or bytes, packed for a link.
async function packed(data) {
  const stream = new Blob([data]).stream().pipeThrough(new CompressionStream("deflate"));
  return base64url(new Uint8Array(await new Response(stream).arrayBuffer()));
}

// Packed bytes back, refused beyond kMaxText without unpacking the rest.
async function unpacked(field) {
  const stream =
      new Blob([unbase64url(field)]).stream().pipeThrough(new DecompressionStream("deflate"));
  const reader = stream.getReader();
  const chunks = [];
  let size = 0;
  for (;;) {
    const {done, value} = await reader.read();
    if (done) break;
    size += value.length;
    if (size > kMaxText) {
      reader.cancel();
      throw new Error("longer than a program can be");
    }
    chunks.push(value);
  }
  return new Uint8Array(await new Blob(chunks).arrayBuffer());
}

// The link's program, from the address's fragment: {name, source, cases} or null where there
// is none; a damaged or oversized one is said in a note, and is null too.
export async function readLink() {
  const fragment = location.hash.slice(1);
  const fields = new URLSearchParams(fragment);
  if (!fields.has("source")) return null;
  try {
    if (fragment.length > kMaxFragment) throw new Error("longer than a link can be");
    const link = {
      name: fields.get("name") || "shared.asm",
      source: new TextDecoder("utf-8", {fatal: true}).decode(await unpacked(fields.get("source"))),
      cases: fields.has("cases") ? {
        name: fields.get("casesname") || "shared.cases",
        bytes: await unpacked(fields.get("cases")),
      } :
                                   null,
    };
    return link;
  } catch (error) {
    showNote(texts.damaged(reasonOf(error))).id = "link-note";
    return null;
  }
}

// The link for a program, and a case file ({name, bytes}) if given; null where it would be too
// long.
export async function makeLink(name, source, cases = null) {
  const fields = [`name=${encodeURIComponent(name)}`, `source=${await packed(source)}`];
  if (cases !== null) {
    fields.push(`casesname=${encodeURIComponent(cases.name)}`);
    fields.push(`cases=${await packed(cases.bytes)}`);
  }
  const fragment = fields.join("&");
  if (fragment.length > kMaxFragment) return null;
  return location.href.replace(/#.*$/, "") + "#" + fragment;
}

export function createSharing(parts, link) {
  const field = $("share-link");
  const area = $("share");
  async function share() {
    const editor = parts.editor;
    const cases = parts.checks ? parts.checks.caseFile() : null;
    const url = await makeLink(editor.name(), editor.view.state.doc.toString(), cases);
    area.hidden = false;
    if (url === null) {
      field.value = "";
      $("share-state").textContent = texts.tooLong;
      return null;
    }
    field.value = url;
    field.select();
    let copied = false;
    try {
      await navigator.clipboard.writeText(url);
      copied = true;
    } catch (error) {
      // the field holds it to copy by hand
    }
    $("share-state").textContent = copied ? texts.copied : "";
    return url;
  }
  $("Share").addEventListener("click", share);
  $("share-close").addEventListener("click", () => {
    area.hidden = true;
  });

  if (link) {
    parts.editor.show(link.name, new TextEncoder().encode(link.source));
    parts.editor.assemble();
    // The exercise's cases, checked against the program as the Checks pane checks a file.
    if (link.cases && parts.checks)
      parts.checks.take(new File([link.cases.bytes], link.cases.name));
    const back = document.createElement("button");
    back.type = "button";
    back.id = "BackToMyWork";
    back.textContent = texts.back;
    back.addEventListener("click", () => {
      location.href = location.href.replace(/#.*$/, "");
    });
    showNote(texts.opened(link.name), back).id = "link-note";
  }
  return {share};
}
