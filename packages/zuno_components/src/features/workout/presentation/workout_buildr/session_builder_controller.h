#pragma once

#include "features/workout/provider/session_builder_tiles.h"
#include "qml/list_value_model.h"
#include "qml/page_controller.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace zuno::workout {

// An answer button of a builder tile.
struct BuilderAnswer
{
    qint64 answerId = 0;
    QString description;
    bool selected = false;

    bool operator==(const BuilderAnswer &) const = default;

    static const auto &fields()
    {
        using Self = BuilderAnswer;
        static const auto f = std::tuple{
            ZUNO_FIELD("answerId", answerId, rec::required),
            ZUNO_FIELD("description", description, rec::required),
            ZUNO_FIELD("selected", selected, rec::required),
        };
        return f;
    }
    static constexpr std::string_view recordName = "BuilderAnswer";
    static constexpr std::string_view rowKey = "answerId";
};

// One question tile of the builder as the tile draws it; the answers change row by row, so the
// buttons keep their place (and their focus) when one is picked.
class SessionBuilderTileItem : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a tile of SessionBuilderController")
    Q_PROPERTY(double questionId READ questionId NOTIFY changed FINAL)
    Q_PROPERTY(QString type READ type NOTIFY changed FINAL)
    Q_PROPERTY(QString icon READ icon NOTIFY changed FINAL)
    Q_PROPERTY(QString prompt READ prompt NOTIFY changed FINAL)
    Q_PROPERTY(QString answersSelected READ answersSelected NOTIFY changed FINAL)
    Q_PROPERTY(bool answered READ answered NOTIFY changed FINAL)
    Q_PROPERTY(bool unlocked READ unlocked NOTIFY changed FINAL)
    Q_PROPERTY(double answerWidth READ answerWidth NOTIFY changed FINAL)
    Q_PROPERTY(double answerHeight READ answerHeight NOTIFY changed FINAL)
    Q_PROPERTY(QString accessibleDescription READ accessibleDescription NOTIFY changed FINAL)
    Q_PROPERTY(zuno::ListValueModel *answers READ answers CONSTANT FINAL)

public:
    explicit SessionBuilderTileItem(QObject *parent = nullptr);

    double questionId() const { return double(tile_.question.id); }
    QString type() const { return tile_.question.type; }
    QString icon() const { return tile_.question.icon; }
    QString prompt() const { return tile_.question.question; }
    QString answersSelected() const { return tile_.question.answersSelected; }
    bool answered() const { return !tile_.question.answersSelected.isEmpty(); }
    bool unlocked() const { return tile_.unlocked; }
    double answerWidth() const { return double(tile_.answerWidth); }
    double answerHeight() const { return double(tile_.answerHeight); }
    QString accessibleDescription() const { return tile_.accessibleDescription; }
    ListValueModel *answers() { return &answers_; }

    const SessionBuilderTile &tile() const { return tile_; }
    void show(const SessionBuilderTile &tile);

Q_SIGNALS:
    void changed();

private:
    SessionBuilderTile tile_;
    ListValueModel answers_;
};

// The session builder page (QML type SessionBuilderController): the questions' phase, one tile
// per question, whether "BUILD SESSION" may be pressed, and what its taps do.
//
//   SessionBuilderController { id: controller }
//   SessionBuilderLoading { visible: controller.phase === PagePhase.Loading }
//   QuestionTile { tile: controller.tile(index); onAnswerTapped: id => controller.toggleAnswer(tile.questionId, id) }
//
// The question holder lives while the controller does.
class SessionBuilderController : public zuno::PageController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zuno::PagePhase::Phase phase READ phase NOTIFY phaseChanged FINAL)
    Q_PROPERTY(int tileCount READ tileCount NOTIFY tileCountChanged FINAL)
    Q_PROPERTY(bool canBuild READ canBuild NOTIFY canBuildChanged FINAL)
    // A new key closes every tile (a new list); each build makes one.
    Q_PROPERTY(int listKey READ listKey NOTIFY listKeyChanged FINAL)

public:
    explicit SessionBuilderController(QObject *parent = nullptr);
    ~SessionBuilderController() override;

    PagePhase::Phase phase() const { return phase_; }
    int tileCount() const { return int(tiles_.size()); }
    bool canBuild() const { return canBuild_; }
    int listKey() const { return listKey_; }

    // The tile of question `index`; null outside the tiles. The controller owns it.
    Q_INVOKABLE zuno::workout::SessionBuilderTileItem *tile(int index) const;

    // A tap on an answer of an unlocked question: on a single-choice question the answer flips
    // and the others clear, on the multiple-choice one only the answer flips.
    Q_INVOKABLE void toggleAnswer(double questionId, double answerId);
    // "BUILD SESSION": every tile closes, the workout is built from the answers (the selected
    // template is dropped) and the loading page opens on top. Only while the questions are
    // shown, the answers allow a build and this page is on top.
    Q_INVOKABLE void build();

Q_SIGNALS:
    void phaseChanged();
    void tileCountChanged();
    void canBuildChanged();
    void listKeyChanged();

private:
    void started() override;
    void apply(const AsyncValue<QList<SessionBuilderTile>> &value);

    PagePhase::Phase phase_ = PagePhase::Loading;
    std::vector<SessionBuilderTileItem *> tiles_;
    bool canBuild_ = false;
    int listKey_ = 0;
    Subscription tilesSubscription_;
    Subscription validSubscription_;
};

} // namespace zuno::workout
