#pragma once
// The save dialog's step of the scripted user that takes the file name the program proposes.
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QFileDialog>
#include <string>

namespace ndfl2 {

// The save dialog's proposal accepted: its full name goes to Saved.
inline TScriptedUser::TStep SaveProposalTaken(std::string &Saved) {
  return [&Saved](QDialog *d) {
    auto *dialog = static_cast<QFileDialog *>(d);
    Saved = QtToCp(dialog->directory().absolutePath()) + "/" +
            QtToCp(dialog->selectedFiles().value(0).section(QLatin1Char('/'), -1));
    d->accept();
  };
}

} // namespace ndfl2
