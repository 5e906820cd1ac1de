// "Torvex History": the last major states in the words of the trace, with the changes made
// from outside a run among them, newest at the bottom, and how far back one can step. It
// follows a run at most once a frame, and does nothing while the machine stands still.
#pragma once

#include <QAbstractListModel>
#include <QMainWindow>
#include <QStringList>
#include <vector>

#include "processor/Processor.h"
#include "windows/FramePacer.h"

class QListView;

namespace torvex::windows {

class TextLine;

// The lines as a list for Qt's views.
class HistoryModel final : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void SetLines(QStringList lines);

private:
    QStringList lines_;
};

class HistoryWindow final : public QMainWindow, private LampObserver, private HistoryObserver {
    Q_OBJECT

public:
    // The most lines the list shows.
    static constexpr int kLines = 500;

    explicit HistoryWindow(const Processor& processor, QWidget* parent = nullptr);

    const HistoryModel& Model() const { return *model_; }
    QListView& List() const { return *list_; }
    const TextLine& Reach() const { return *reach_; }
    const FramePacer& Pacer() const { return pacer_; }
    // Shows the history as it is now, without waiting for the next frame.
    void Flush();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LampChanged(const Lamp& lamp) override;
    void HistoryChanged() override;

    const Processor& processor_;
    HistoryModel* model_ = nullptr;
    QListView* list_ = nullptr;
    TextLine* reach_ = nullptr;
    FramePacer pacer_;
    std::vector<LampAttachment> lamps_;
    Attachment<HistoryObserver> historyWatch_;
};

}  // namespace torvex::windows
