// The panel: it draws what the core's layout table places, forwards the pointer and the keys
// to the core's switches, and runs the animation-frame loop that hands the core's run clock
// the time gone by. Every rule of the machine and of its switches is the core's: nothing here
// decides what a switch or a state does.
import {$, coreText} from "./helpers.js";

// Draws the panel into #panel and starts its clock; gives what the page's other parts use.
export function createPanel(core) {
  const panel = $("panel");
  const text = (pointer) => coreText(core, pointer);
  const layout = JSON.parse(text(core._tvx_layout()));
  // The texts the desktop shows too, by name: {fileErrors: "File errors", ...}.
  const texts = JSON.parse(text(core._tvx_texts()));
  const rgb = (c) => `rgb(${c[0]}, ${c[1]}, ${c[2]})`;
  const place = (element, box) => {
    element.style.left = box[0] + "px";
    element.style.top = box[1] + "px";
    element.style.width = box[2] + "px";
    element.style.height = box[3] + "px";
  };

  // The face: the grey, the black panels, the lines, the arrows and the logo, painted once for
  // each size and pixel ratio into a picture with one device pixel for each of the screen's,
  // and shown as the panel's background. Nothing it lies under is a layer of its own but the
  // lamps' canvases, so the browser keeps it as painted while the lamps change. Until the
  // first picture is ready, its canvas is shown under the rest, so the first frame has it.
  const [, , width, height] = layout.area;
  panel.style.width = width + "px";
  panel.style.height = height + "px";
  panel.style.background = rgb(layout.colours.grey);
  let faceShown = null;
  let facePainting = 0;
  async function paintFace(ratio) {
    const turn = ++facePainting;
    const face = document.createElement("canvas");
    face.width = Math.round(width * ratio);
    face.height = Math.round(height * ratio);
    const g = face.getContext("2d");
    g.setTransform(ratio, 0, 0, ratio, 0, 0);
    g.fillStyle = rgb(layout.colours.grey);
    g.fillRect(0, 0, width, height);
    g.fillStyle = rgb(layout.colours.black);
    for (const b of layout.frames) g.fillRect(b[0], b[1], b[2], b[3]);
    for (const b of layout.lines) g.fillRect(b[0], b[1], b[2], b[3]);
    for (const a of layout.arrows)
      for (const r of layout.shapes.arrow) g.fillRect(a[0] + r[0], a[1] + r[1], r[2], r[3]);
    paintLogo(g, layout.logo.box[0], layout.logo.box[1]);
    if (!faceShown) {
      face.className = "face";
      face.setAttribute("aria-hidden", "true");
      face.style.width = width + "px";
      face.style.height = height + "px";
      panel.prepend(face);
    }
    const picture = URL.createObjectURL(await new Promise((done) => face.toBlob(done)));
    const image = new Image();
    image.src = picture;
    await image.decode();
    if (turn !== facePainting) {
      URL.revokeObjectURL(picture);
      return;
    }
    panel.style.backgroundImage = `url("${picture}")`;
    panel.style.backgroundSize = `${width}px ${height}px`;
    if (faceShown) URL.revokeObjectURL(faceShown);
    faceShown = picture;
    // Gone once the background has been painted in its place.
    if (face.isConnected) requestAnimationFrame(() => requestAnimationFrame(() => face.remove()));
  }
  // The logo, stroked from the core's shapes.
  function paintLogo(g, x, y) {
    const logo = layout.logo;
    g.save();
    g.translate(x, y);
    g.strokeStyle = rgb(layout.colours.black);
    g.lineWidth = logo.pen;
    g.lineCap = "round";
    g.lineJoin = "round";
    for (const [kind, ...n] of logo.strokes) {
      g.beginPath();
      if (kind === "circle") {
        g.arc(n[0], n[1], n[2], 0, 2 * Math.PI);
      } else if (kind === "line") {
        g.moveTo(n[0], n[1]);
        g.lineTo(n[2], n[3]);
      } else if (g.roundRect) {
        g.roundRect(n[0], n[1], n[2], n[3], n[4]);
      } else {
        g.rect(n[0], n[1], n[2], n[3]);
      }
      g.stroke();
    }
    g.restore();
  }

  const logo = document.createElement("div");
  logo.setAttribute("role", "img");
  logo.setAttribute("aria-label", layout.logo.name);
  logo.style.position = "absolute";
  place(logo, layout.logo.box);
  panel.appendChild(logo);

  // Captions hang from the top of their box; where the text needs more room than the box has,
  // it grows away from the edge (or the centre) it is aligned on.
  for (const c of layout.captions) {
    const label = document.createElement("div");
    label.className = c.wrap ? "caption wrap" : "caption";
    label.id = c.name;
    label.textContent = c.text;
    label.style.fontSize = c.px + "px";
    label.style.fontWeight = c.bold ? "bold" : "normal";
    label.style.textAlign = c.align;
    label.setAttribute("aria-hidden", "true");
    place(label, c.box);
    panel.appendChild(label);
    if (!c.wrap) {
      const need = label.scrollWidth - c.box[2];
      if (need > 0) {
        if (c.align === "right")
          label.style.left = c.box[0] - need + "px";
        else if (c.align === "center")
          label.style.left = c.box[0] - Math.ceil(need / 2) + "px";
        label.style.width = c.box[2] + need + "px";
      }
    }
  }

  // The lamps' discs, on one canvas a black panel that covers its lamps' squares; a disc is
  // drawn again only when its lamp changes. The lamp elements under them carry the names and
  // states a screen reader gives, and draw nothing.
  const [dx, dy, dw, dh] = layout.shapes.disc;
  const lit = rgb(layout.colours.lit);
  const dark = rgb(layout.colours.dark);
  const black = rgb(layout.colours.black);
  const discCanvases = layout.frames.map((frame, index) => {
    const boxes = layout.lamps.filter((l) => l.frame === index).map((l) => l.box);
    const left = Math.min(...boxes.map((b) => b[0]));
    const top = Math.min(...boxes.map((b) => b[1]));
    const box = [
      left, top, Math.max(...boxes.map((b) => b[0] + b[2])) - left,
      Math.max(...boxes.map((b) => b[1] + b[3])) - top
    ];
    const canvas = document.createElement("canvas");
    canvas.className = "discs";
    canvas.setAttribute("aria-hidden", "true");
    place(canvas, box);
    return {canvas, box, g: null};
  });
  // A canvas has one pixel for each device pixel of its box, and its box starts and ends on
  // device pixels, so that nothing is scaled or moved on the way to the screen; the discs are
  // drawn where the layout puts them, in fractions of a device pixel at fractional ratios.
  function sizeDiscCanvases(ratio) {
    const origin = panelOrigin();
    for (const d of discCanvases) {
      const [x, y, w, h] = d.box;
      const left = Math.round((origin.left + x) * ratio);
      const top = Math.round((origin.top + y) * ratio);
      const across = Math.round((origin.left + x + w) * ratio) - left;
      const down = Math.round((origin.top + y + h) * ratio) - top;
      place(
          d.canvas,
          [left / ratio - origin.left, top / ratio - origin.top, across / ratio, down / ratio]);
      d.canvas.width = across;
      d.canvas.height = down;
      d.g = d.canvas.getContext("2d");
      d.g.setTransform(ratio, 0, 0, ratio, origin.left * ratio - left, origin.top * ratio - top);
      d.snapX = (v) =>
          (Math.round((origin.left + v) * ratio) - left) / ratio - origin.left + left / ratio;
      d.snapY = (v) =>
          (Math.round((origin.top + v) * ratio) - top) / ratio - origin.top + top / ratio;
      d.g.fillStyle = black;
      d.g.fillRect(x - 1, y - 1, w + 2, h + 2);
    }
    for (const lamp of lamps) lamp.shown = -1;
  }
  const lamps = layout.lamps.map((l, index) => {
    const lamp = document.createElement("div");
    lamp.className = "lamp";
    lamp.setAttribute("role", "img");
    place(lamp, l.box);
    panel.appendChild(lamp);
    // Both of its spoken names, as the core words them, for the frames to choose between.
    const spoken =
        [text(core._tvx_lamp_spoken_as(index, 0)), text(core._tvx_lamp_spoken_as(index, 1))];
    return {element: lamp, box: l.box, canvas: discCanvases[l.frame], spoken, shown: -1};
  });
  // Over the lamp elements, so that nothing drawn after a canvas lies over it and needs a
  // layer of its own.
  for (const d of discCanvases) panel.appendChild(d.canvas);
  // Its whole square is painted black first: at a fractional ratio the disc's edge shares
  // device pixels with the square, and what the last disc left there must not show through.
  function drawDisc(lamp, state) {
    const g = lamp.canvas.g;
    const [x, y, w, h] = lamp.box;
    g.fillStyle = black;
    g.fillRect(x, y, w, h);
    g.fillStyle = state ? lit : dark;
    const {snapX, snapY} = lamp.canvas;
    const l = snapX(x + dx), r = snapX(x + dx + dw), t = snapY(y + dy), b = snapY(y + dy + dh);
    g.beginPath();
    g.roundRect(l, t, r - l, b - t, dw / 2);
    g.fill();
  }

  // A new pixel ratio (a zoom, another screen) paints the face and the discs again, sharp; a
  // panel moved by a fraction of a device pixel has its discs' canvases placed again.
  let ratioShown = 0;
  let placeShown = "";
  // On a screen narrower than the panel, the panel is zoomed to its width: the same drawing,
  // painted at the device pixels the zoom gives it, so that it stays sharp.
  let zoom = 1;
  function fitZoom() {
    const room = document.documentElement.clientWidth - 16;
    zoom = room < width ? room / width : 1;
    panel.style.zoom = zoom === 1 ? "" : String(zoom);
  }
  // Where the panel lies, in its own (unzoomed) pixels.
  function panelOrigin() {
    const bounds = panel.getBoundingClientRect();
    return {left: bounds.left / zoom, top: bounds.top / zoom};
  }
  function fitRatio() {
    fitZoom();
    const ratio = (window.devicePixelRatio || 1) * zoom;
    const origin = panelOrigin();
    const place = `${ratio} ${origin.left} ${origin.top}`;
    if (place !== placeShown) {
      placeShown = place;
      sizeDiscCanvases(ratio);
    }
    if (ratio === ratioShown) return;
    ratioShown = ratio;
    paintFace(ratio);
    matchMedia(`(resolution: ${ratio}dppx)`).addEventListener("change", () => {
      fitRatio();
      refresh();
    }, {once: true});
  }
  fitRatio();
  window.addEventListener("resize", () => {
    fitRatio();
    refresh();
  });

  const switches = layout.switches.map((s, index) => {
    const sw = document.createElement("div");
    sw.className = "switch";
    sw.title = s.toolTip;
    sw.setAttribute("role", s.biased ? "button" : "checkbox");
    if (s.key) sw.setAttribute("aria-keyshortcuts", s.key);
    place(sw, s.box);
    const [body, block, strip] = layout.colours.paddles[s.colour];
    const paddle = document.createElement("div");
    paddle.className = "paddle";
    place(paddle, layout.shapes.paddle);
    paddle.style.background = rgb(body);
    const blockPart = document.createElement("div");
    blockPart.className = "block";
    blockPart.style.background = rgb(block);
    const stripPart = document.createElement("div");
    stripPart.className = "strip";
    stripPart.style.background = rgb(strip);
    paddle.append(blockPart, stripPart);
    sw.appendChild(paddle);
    panel.appendChild(sw);
    const entry = {element: sw, block: blockPart, strip: stripPart, biased: s.biased, shown: -1};
    sw.addEventListener("pointerdown", (e) => {
      e.preventDefault();
      panel.focus();
      sw.setPointerCapture(e.pointerId);
      entry.pointer = e.pointerId;
      core._tvx_press(index);
      refresh();
    });
    const release = (e, cancelled) => {
      if (entry.pointer !== e.pointerId) return;
      entry.pointer = undefined;
      const r = sw.getBoundingClientRect();
      const on = !cancelled && e.clientX >= r.left && e.clientX < r.right && e.clientY >= r.top &&
          e.clientY < r.bottom;
      core._tvx_release(index, on ? 1 : 0);
      refresh();
    };
    sw.addEventListener("pointerup", (e) => release(e, false));
    sw.addEventListener("pointercancel", (e) => release(e, true));
    return entry;
  });

  function showSwitches() {
    switches.forEach((s, i) => {
      const state = core._tvx_switch_state(i);
      if (state === s.shown) return;
      s.shown = state;
      place(s.block, layout.shapes.block[state]);
      place(s.strip, layout.shapes.strip[state]);
      s.element.setAttribute(s.biased ? "aria-pressed" : "aria-checked", state ? "true" : "false");
      s.element.setAttribute("aria-label", text(core._tvx_switch_spoken(i)));
    });
  }

  function showLamps() {
    const pointer = core._tvx_lamps();
    const states = core.HEAPU8.subarray(pointer, pointer + lamps.length);
    for (let i = 0; i < lamps.length; i++) {
      const lamp = lamps[i];
      if (states[i] === lamp.shown) continue;
      lamp.shown = states[i];
      drawDisc(lamp, states[i]);
      lamp.element.setAttribute("aria-label", lamp.spoken[states[i]]);
    }
  }

  const listeners = [];
  function refresh() {
    showSwitches();
    showLamps();
    for (const listener of listeners) listener();
  }

  // The keys, as on the desktop: a command switch's letter works it as the mouse does, digits
  // type into the data switches; a key held down repeats nothing.
  const keyCode = (e) => {
    if (e.key === "Backspace") return 8;
    if (e.key === "Delete") return 127;
    return e.key.length === 1 ? e.key.toUpperCase().charCodeAt(0) : 0;
  };
  const commands = {};
  const anyDialogOpen = () => document.querySelector("dialog[open]") !== null;
  function onKey(e, down) {
    if (anyDialogOpen()) return;
    if (e.target instanceof HTMLInputElement || e.target instanceof HTMLSelectElement) return;
    // What is typed into an editable area is its own; only the menus' Ctrl shortcuts work
    // there, and only those the area left alone.
    if (e.target.isContentEditable && (!down || e.defaultPrevented || !(e.ctrlKey || e.metaKey)))
      return;
    if (down) {
      const control = e.ctrlKey || e.metaKey;
      const shortcut = (control ? "Ctrl+" : "") + (control && e.shiftKey ? "Shift+" : "") +
          (e.key.length === 1 ? e.key.toUpperCase() : e.key);
      if (commands[shortcut]) {
        e.preventDefault();
        commands[shortcut]();
        return;
      }
    }
    const code = keyCode(e);
    if (code === 0) return;
    const modifier = e.ctrlKey || e.altKey || e.metaKey;
    if (core._tvx_key(code, down ? 1 : 0, e.repeat ? 1 : 0, modifier ? 1 : 0, e.shiftKey ? 1 : 0)) {
      e.preventDefault();
      refresh();
    }
  }
  document.addEventListener("keydown", (e) => onKey(e, true));
  document.addEventListener("keyup", (e) => onKey(e, false));
  window.addEventListener("blur", () => {
    core._tvx_release_keys();
    refresh();
  });

  // The run clock: every state due since the last frame is performed at this frame, so the
  // rate is the clock's at any frame rate. A hidden page gets no frames; when it shows again,
  // the clock carries on from there, with no burst for the time it was hidden.
  let last = null;
  let painted = false;
  function frame(now) {
    if (last !== null) core._tvx_advance(now - last);
    last = now;
    refresh();
    if (!painted) {
      painted = true;
      performance.mark("torvex-panel-painted");
    }
    requestAnimationFrame(frame);
  }
  document.addEventListener("visibilitychange", () => {
    last = null;
  });
  refresh();
  requestAnimationFrame(frame);

  return {core, layout, texts, text, refresh, listeners, commands};
}
