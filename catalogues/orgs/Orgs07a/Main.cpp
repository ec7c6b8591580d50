/*
 * Opens the shared card chooser on the given store, with a factory that makes this catalogue's
 * card form.
 */
#include "catalogues/orgs/Orgs07a/Main.h"

#include "catalogues/orgs/Orgs07a/CardEditor.h"
#include "catalogues/orgs/Orgs07a/CardJob.h"
#include "catalogues/orgs/Orgs07a/HeadVar.h"
#include "catalogues/orgs/common/OrgsWindow.h"

namespace orgs07a {

bool CardChoose(orgs::TMainUse &Store, const std::string &Caption, std::string &Ref) {
  auto card = [&Store]() -> TLxForm * {
    auto *form = new TFormMainCard;
    form->StoreSet(&Store);
    // Read when the factory runs, so the form gets the suffix valid at that moment.
    form->NumberSuffix = Catalogue().NumberSuffix;
    return form;
  };
  return orgs::CardChoose(&Store, Catalogue().IconPng, std::make_unique<TMainJob>(), card, Caption,
                          Ref);
}

} // namespace orgs07a
