#pragma once
// Word-wrapped captions shown whole.
class QWidget;

namespace pfr {

// Run as a window shows: a layout gives a wrapped caption the height of one line, so each keeps
// the height its lines take at the width it was given, and the window grows to hold them.
void WrappedCaptionsFit(QWidget *Window);

} // namespace pfr
