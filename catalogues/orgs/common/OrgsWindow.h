#pragma once
// The organisations catalogue window behind ExecuteCard of both generations: the catalogue
// window over the organisations card file, whose list shows the name and the ИНН with the КПП,
// and the road that hands the chosen card's reference back. A generation brings its own card
// job and card editor.
#include "catalogues/common/CatWindow.h"
#include "catalogues/common/MainJob.h"
#include "catalogues/orgs/common/MainUse.h"

#include <functional>
#include <memory>
#include <string>

namespace orgs {

class TMainView : public TCatView {
public:
  TMainView(QWidget *Panel, std::unique_ptr<TMainJobGrp> Job);

  // Every record is listed, whatever its groups.
  bool ShowAll = false;
  std::unique_ptr<TMainJobGrp> MainJob;
  // Makes the generation's card editor, bound to the store.
  std::function<TLxForm *()> CardFormMake;

  void RecordLoad(TLxBase &Record) override;
  void ColumnsDefine() override;
  void EditFormCreate(int32_t Kind, TLxForm *&EditForm) override;
};

class TFormMain : public TCatWindow {
public:
  explicit TFormMain(std::unique_ptr<TMainJobGrp> Job, QWidget *Owner = nullptr);

  TMainView *View;

  // Binds the window, its list and its chooser to the store (not owned); the icon is a PNG,
  // empty for none.
  void StoreBind(TMainUse *Store, const std::string &IconPng);

  // The unlock button shows the plain picture of the selected item's kind; its menu items and
  // tool button keep the kind's unlock picture.
  void ButtonsRefresh(int32_t Kind, bool FromList) override;
};

// The road of ExecuteCard: the window on the store with the job and card editor of a
// generation and the caption (empty: the catalogue's own), opening on the reference; on a
// choice Ref names the chosen card through the levels shown.
bool CardChoose(TMainUse *Store, const std::string &IconPng, std::unique_ptr<TMainJobGrp> Job,
                std::function<TLxForm *()> CardFormMake, const std::string &Caption,
                std::string &Ref);

} // namespace orgs
