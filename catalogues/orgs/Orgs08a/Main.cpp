/*
 * Installs the catalogue window as the card chooser. ExecuteCard calls through the CardChooser
 * pointer to SlotChoose and on to CardChoose, which opens the shared window on the clone's store
 * with this module's job and editor.
 */
#include "catalogues/orgs/Orgs08a/Main.h"

#include "catalogues/orgs/Orgs08a/CardEditor.h"
#include "catalogues/orgs/Orgs08a/CardJob.h"
#include "catalogues/orgs/Orgs08a/HeadVar.h"
#include "catalogues/orgs/common/OrgsWindow.h"

namespace orgs08a {

namespace {

bool SlotChoose(int32_t Index, THeadVarItem &, const std::string &Caption, std::string &Ref) {
  return CardChoose(Index, Caption, Ref);
}

// Exists for its side effect at load time. CardChooser starts from a constant null, so its own
// initialisation cannot overwrite this later.
[[maybe_unused]] const bool ChooserInstalled = [] {
  CardChooser = &SlotChoose;
  return true;
}();

} // namespace

bool CardChoose(int32_t Clone, const std::string &Caption, std::string &Ref) {
  THeadVarItem *slot = CloneSlot(Clone);
  if (!slot || !slot->Store)
    return false;
  auto card = [Clone]() -> TLxForm * {
    auto *form = new TFormMainCard;
    form->CloneBind(Clone);
    return form;
  };
  return orgs::CardChoose(slot->Store.get(), HeadVar().IconPng, std::make_unique<TMainJob>(), card,
                          Caption, Ref);
}

} // namespace orgs08a
