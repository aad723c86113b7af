#include "lists/list_drag_drop.h"

#include "app/app_error.h"
#include "app/main_window.h"
#include "app/mod_main.h"
#include "lists/list_drops.h"
#include "lists/mapping_rows.h"
#include "lists/statement_list_view.h"
#include "platform/platform.h"

#include <array>

namespace quennel {
namespace {

using ListMember = StatementList StatementLists::*;

// A mapping page: its mapping list, the strengths and weaknesses dragged onto it, and its parents' icon.
struct MappingPage {
    ListMember mapping;
    ListMember strengths;
    ListMember weaknesses;
    QuadrantIcon parentIcon;
    const char *alreadyMapped;
};

constexpr MappingPage opportunityPage{&StatementLists::lvOpportunity, &StatementLists::lvStrengthOp,
                                      &StatementLists::lvWeaknessOp, OpportunityIcon,
                                      "This statement have already been mapped with this opportunity."};
constexpr MappingPage threatPage{&StatementLists::lvThreat, &StatementLists::lvStrengthTh,
                                 &StatementLists::lvWeaknessTh, ThreatIcon,
                                 "This statement have already been mapped with this threat."};

// Reorder: a Brainstorm list. Rank: an Analyze consolidation list, whose order the mapping page follows.
enum class DropAction { Reorder, Rank, Map, UnmapStrength, UnmapWeakness };

struct DropRule {
    ListMember list;
    DropAction action;
    const MappingPage *page = nullptr;
};

constexpr std::array<DropRule, 10> dropRules = {{
    {&StatementLists::lvBOpportunity, DropAction::Reorder},
    {&StatementLists::lvBThreat, DropAction::Reorder},
    {&StatementLists::lvAOpportunity, DropAction::Rank, &opportunityPage},
    {&StatementLists::lvAThreat, DropAction::Rank, &threatPage},
    {&StatementLists::lvOpportunity, DropAction::Map, &opportunityPage},
    {&StatementLists::lvThreat, DropAction::Map, &threatPage},
    {&StatementLists::lvStrengthOp, DropAction::UnmapStrength, &opportunityPage},
    {&StatementLists::lvWeaknessOp, DropAction::UnmapWeakness, &opportunityPage},
    {&StatementLists::lvStrengthTh, DropAction::UnmapStrength, &threatPage},
    {&StatementLists::lvWeaknessTh, DropAction::UnmapWeakness, &threatPage},
}};

const DropRule *dropRuleOf(StatementLists &lists, const StatementList &list)
{
    for (const DropRule &rule : dropRules)
        if (&(lists.*rule.list) == &list)
            return &rule;
    return nullptr;
}

// The key of the selected row of a list, empty when none is selected.
QString selectedKey(const StatementList &list)
{
    const int selected = list.selected();
    return selected == 0 ? QString() : list.key(selected);
}

// The statement a mapping drop takes: the selected row of the page's strengths or weaknesses, as
// dragSource says; no list when dragSource names neither.
struct DraggedStatement {
    StatementList *source = nullptr;
    QuadrantIcon kind = NoIcon;
    QString key;
};

DraggedStatement draggedStatement(frmMain &f, const MappingPage &page)
{
    DraggedStatement dragged;
    if (f.dragSource == u"S")
        dragged = {&(f.lists.*page.strengths), StrengthIcon, {}};
    else if (f.dragSource == u"W")
        dragged = {&(f.lists.*page.weaknesses), WeaknessIcon, {}};
    if (dragged.source)
        dragged.key = selectedKey(*dragged.source);
    return dragged;
}

bool isParentRow(const StatementList &mapping, const MappingPage &page, int position)
{
    return position != 0 && mapping.icon(position) == page.parentIcon;
}

bool isMappedUnder(const StatementList &mapping, int parent, const QString &statementKey)
{
    return mapping.positionOfKey(mappingKey(mapping.key(parent), statementKey)) != 0;
}

// A drop on a mapping list maps the dragged strength or weakness onto the parent row under the drop.
void mappingDrop(frmMain &f, const MappingPage &page, int droppedOn)
{
    StatementList &mapping = f.lists.*page.mapping;
    if (!isParentRow(mapping, page, droppedOn))
        return;
    const DraggedStatement dragged = draggedStatement(f, page);
    if (isMappedUnder(mapping, droppedOn, dragged.key)) {
        msgBox(QLatin1String(page.alreadyMapped), MsgStyle::Information, modMain::appTitle);
        return;
    }
    if (dragged.source)
        mapDroppedItem(*dragged.source, mapping, droppedOn, dragged.kind);
    f.dragSource.clear();
    f.analyzeChanged = true;
}

// A mapped row dragged out of the mapping list onto the page's list of its kind is unmapped. A drag
// begun anywhere else, such as a statement nudged within its own list or a mapping given up over it,
// leaves the mappings alone.
void unmappingDrop(frmMain &f, const MappingPage &page, const StatementList *origin, QuadrantIcon kind)
{
    StatementList &mapping = f.lists.*page.mapping;
    if (origin == &mapping && unmapSelectedRow(mapping, kind))
        f.analyzeChanged = true;
}

// The parent row that a mapping drop on the row droppedOn adds a row under, 0 for none.
int mappingReceiver(frmMain &f, const MappingPage &page, int droppedOn)
{
    const StatementList &mapping = f.lists.*page.mapping;
    if (!isParentRow(mapping, page, droppedOn))
        return 0;
    const DraggedStatement dragged = draggedStatement(f, page);
    if (dragged.key.isEmpty() || isMappedUnder(mapping, droppedOn, dragged.key))
        return 0;
    return droppedOn;
}

} // namespace

void listDragOver(frmMain &f, const StatementList *origin)
{
    // Taken from where the drag began, so that crossing the other source list on the way, or a kind
    // left behind by an earlier drag, never maps another statement than the dragged one.
    f.dragSource.clear();
    for (const MappingPage *page : {&opportunityPage, &threatPage}) {
        if (origin == &(f.lists.*page->strengths))
            f.dragSource = QStringLiteral("S");
        else if (origin == &(f.lists.*page->weaknesses))
            f.dragSource = QStringLiteral("W");
    }
}

void listDragDrop(frmMain &f, StatementList &list, const StatementList *origin, const QPoint &point)
{
    const DropRule *rule = dropRuleOf(f.lists, list);
    if (!rule)
        return;
    const int droppedOn = f.listView(list.name())->hitTest(point);
    try {
        switch (rule->action) {
        case DropAction::Reorder:
            if (moveDroppedItem(list, droppedOn) != 0)
                f.brainstormChanged = true;
            break;
        case DropAction::Rank:
            if (rankDroppedItem(list, f.lists.*rule->page->mapping, droppedOn))
                f.analyzeChanged = true;
            break;
        case DropAction::Map:
            mappingDrop(f, *rule->page, droppedOn);
            break;
        case DropAction::UnmapStrength:
            unmappingDrop(f, *rule->page, origin, StrengthIcon);
            break;
        case DropAction::UnmapWeakness:
            unmappingDrop(f, *rule->page, origin, WeaknessIcon);
            break;
        }
    } catch (const AppError &error) {
        // A failing list operation is reported rather than let out of the window's event handling.
        standardErrorHandler(error);
    }
}

int dropReceiver(frmMain &f, const StatementList &list, int droppedOn)
{
    const DropRule *rule = dropRuleOf(f.lists, list);
    if (!rule)
        return 0;
    switch (rule->action) {
    case DropAction::Reorder:
    case DropAction::Rank:
        return movedItemDestination(list, droppedOn) != 0 ? droppedOn : 0;
    case DropAction::Map:
        return mappingReceiver(f, *rule->page, droppedOn);
    case DropAction::UnmapStrength:
    case DropAction::UnmapWeakness:
        break;
    }
    // An unmapping takes a row away and gives none a new one.
    return 0;
}

void connectListDragDrop(frmMain &f)
{
    for (StatementList *list : f.lists.all()) {
        StatementListView *view = f.listView(list->name());
        view->setAcceptDrops(dropRuleOf(f.lists, *list) != nullptr);
        QObject::connect(view, &StatementListView::dragPassedOver, &f,
                         [&f](const QString &origin) { listDragOver(f, f.lists.byName(origin)); });
        QObject::connect(view, &StatementListView::dropped, &f, [&f, list](const QString &origin, const QPoint &point) {
            listDragDrop(f, *list, f.lists.byName(origin), point);
        });
        view->setDropReceiver([&f, list](int row) { return dropReceiver(f, *list, row); });
    }
}

} // namespace quennel
