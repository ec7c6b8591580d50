#pragma once
// The kit test plug-in's commands over the reference books module RefBooks10a: an income code
// chosen among those taxed at the residents' rate, and a payer category of the pension fund,
// each at 1 January of the window's year. A chosen code goes into the document's record at
// once (the window's save writes it) and is shown with its name; without the module a command
// shows its missing-module box.
#include <string>

class QBoxLayout;
class QWidget;
class TD060Use;

namespace kit {
class THost;
}

namespace kitform {

// The record's keys of the two codes.
inline constexpr char KeyIncomeCode[] = "Д_ДОХ";
inline constexpr char KeyCategory[] = "Д_КАТ";

// The commands' row under Layout of Window, whose year edit (EditYear) dates the choices, when
// the edition binds the module. It shows what the record holds each time the window is shown.
void OutsideRefBooksAdd(QWidget *Window, QBoxLayout *Layout, kit::THost &Host, TD060Use &Record);

} // namespace kitform
