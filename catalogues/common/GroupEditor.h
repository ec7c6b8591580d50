#pragma once
// The editors of a catalogue's items: their common base with the card store and the panel
// of the groups the item belongs to, and the editor of a group.
#include "framework/ui/LxForm.h"

#include <string>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TGrpPanel;
class TLxBUseIt;

class TFormMainJob : public TLxFormMain {
public:
  explicit TFormMainJob(QWidget *Owner = nullptr);
  ~TFormMainJob() override;

  // The card store (not owned); the panel reads its groups from it too.
  TLxBUseIt *Store = nullptr;
  TGrpPanel *Panel = nullptr;
  QFrame *PanelDown = nullptr;
  QPushButton *BitBtnOK = nullptr, *BitBtnCancel = nullptr;
  QLineEdit *EditClaim = nullptr;
  // The claim counter as the editor got it: other users' claims made meanwhile stand unless
  // the user changed the counter.
  std::string ClaimShown;

  void StoreSet(TLxBUseIt *Use);
  // The editor's own checks of what is to be saved.
  virtual bool Check() { return true; }
  // Closes with OK only when the checks pass.
  void BitBtnOKClick();

  // The window's design size and least size: no smaller, and never smaller than its
  // controls need with the fonts at hand, so that no caption is cut.
  void DesignSizeSet(int Width, int Height);

protected:
  void showEvent(QShowEvent *event) override;
  bool event(QEvent *event) override;
  // What the editor does each time it is active again, after a box or a window of its own
  // closed, as at its first show (the editor's activation handler).
  virtual void FormActivate() {}
  // Builds the membership panel on its host with the pictures of its list and buttons.
  // TabAfter: the control that the panel follows in the tab order (null: it comes last).
  void PanelCreate(QWidget *Host, QWidget *TabAfter = nullptr);
  // The bottom panel: save and cancel, and the claim counter of the item.
  void PanelDownCreate(const std::string &OKHint, const std::string &CancelHint);

private:
  int FDesignWidth = 0, FDesignHeight = 0;
  // The least size raised to what the controls need now.
  void DesignSizeFit();
};

class TFormMainGrp : public TFormMainJob {
public:
  explicit TFormMainGrp(QWidget *Owner = nullptr);

  QFrame *PanelMain, *PanelGroup;
  QLineEdit *EditName;
  QLabel *LabelName;

  // The name is given and no other group bears it.
  bool Check() override;

protected:
  void showEvent(QShowEvent *event) override;
  void FormActivate() override;
};
