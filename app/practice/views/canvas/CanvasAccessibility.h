#pragma once

namespace keystrel {

class TypingTextCanvas;

// Lets assistive technology read the canvas through a text interface of its own.
void installCanvasAccessibility();
// Tell assistive technology, when one listens, that the text or the typing position changed.
void announceCanvasText(TypingTextCanvas& canvas);
void announceCanvasCursor(TypingTextCanvas& canvas);

} // namespace keystrel
