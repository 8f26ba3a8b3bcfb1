#pragma once
// The plot window's bar for the steps of the search: "Back" and "Forward" and the
// caption of the step shown. The window decides which step is shown; the bar shows it
// and tells when the user asks for another.

#include <QToolBar>

#include <string>

class QAction;
class QLabel;

namespace quorvel {

class SearchStepsBar : public QToolBar {
    Q_OBJECT

public:
    explicit SearchStepsBar(QWidget *parent = nullptr);

    // "Steps of the search", checkable: for the window's menu and tool bar.
    QAction *ToggleAction() const { return toggle_; }
    QAction *BackAction() const { return back_; }
    QAction *ForwardAction() const { return forward_; }

    // Step `index` of `count` with its caption (Windows-1252); Back and Forward are
    // enabled where there is a step to go to.
    void ShowStep(int index, int count, const std::string &caption);
    QString CaptionText() const;

signals:
    void stepsToggled(bool on);
    void backRequested();
    void forwardRequested();

private:
    QAction *toggle_ = nullptr;
    QAction *back_ = nullptr;
    QAction *forward_ = nullptr;
    QLabel *caption_ = nullptr;
};

} // namespace quorvel
