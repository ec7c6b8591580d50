#pragma once
// The scripted user's steps of an import's add while another program holds the certificate file.
#include "framework/storage/tests/StoreFiles.h"
#include "testkit/ScriptedUser.h"

#include <string>

namespace ndfl2 {

// The status question answered while the file People is held from then on, the retry box given
// up and, at the system's error box, the file freed (the box's text into Refusal when asked).
inline void AddRefusedWhileHeld(TScriptedUser &U, const std::string &People,
                                std::string *Refusal = nullptr) {
  U.In("Внимание")
      .Then([People](QDialog *d) {
        LockByteSet(People, char(255));
        d->done(mrOK);
      })
      .In("LxBase - Сообщение")
      .Answer(mrAbort)
      .In("Системная ошибка")
      .Then([People, Refusal](QDialog *d) {
        if (Refusal)
          *Refusal = BoxText(d);
        LockByteSet(People, 0);
        d->done(mrAbort);
      });
}

} // namespace ndfl2
