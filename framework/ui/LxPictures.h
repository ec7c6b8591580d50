#pragma once
// A list's pictures taken from the application style.
#include <initializer_list>

class QIcon;
class QStyle;
class TLxColLi;

// A style's standard icon (a QStyle::StandardPixmap number), made once per style: windows built
// one after another (a message box per pack) share it.
const QIcon &LxStandardIcon(const QStyle *Style, int StandardPixmap);

// The list's pictures numbered from 0: the style's standard pictures (QStyle::StandardPixmap
// numbers) at 16 x 16, with the transparent colour $008080.
void LxStandardPicturesFill(TLxColLi &List, std::initializer_list<int> StandardPixmaps);
// The usual three: the sort marks (0 ascending, 1 descending) and the card picture that marks
// every row (2).
void LxCardPicturesFill(TLxColLi &List);
