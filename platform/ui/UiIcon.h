#pragma once
// The application icon in the form that crosses a module boundary: the bytes of a PNG image
// (framework/modules/LxExport.h). The caller saves its icon into them; the module loads its
// own icon from them.
#include <QIcon>
#include <cstdint>
#include <string>

// The icon at its largest size as PNG bytes; empty for a null icon.
std::string UiIconPng(const QIcon &icon);
// The icon of PNG bytes; a null icon when they are not a PNG image.
QIcon UiIconOfPng(const char *png, int32_t size);
