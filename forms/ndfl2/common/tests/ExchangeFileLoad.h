#pragma once
// The answers of a load of the certificates' exchange file: File chosen in the open dialog, the
// success box closed, and the file kept for a later load.
#include "platform/prompt/Prompt.h"
#include "platform/ui/UiText.h"
#include "testkit/ScriptedUser.h"

#include <QDialog>
#include <QFileDialog>
#include <string>

namespace ndfl2 {

inline void ExchangeFileLoadAnswered(TScriptedUser &User, const std::string &File) {
  User.In("OpenDialog1")
      .Then([File](QDialog *f) {
        static_cast<QFileDialog *>(f)->selectFile(CpToQt(File));
        f->accept();
      })
      .In("Сообщение")
      .Answer(mrOK)
      .In("Внимание!") // the loaded file is kept
      .Answer(mrCancel);
}

} // namespace ndfl2
