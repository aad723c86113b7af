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

// A drop on a mapping list maps the dragged strength or weakness onto the parent row under the drop.
void mappingDrop(frmMain &f, const MappingPage &page, int droppedOn)
{
    StatementList &mapping = f.lists.*page.mapping;
    if (droppedOn == 0 || mapping.icon(droppedOn) != page.parentIcon)
        return;
    StatementList *source = nullptr;
    QuadrantIcon kind = NoIcon;
    if (f.dragSource == u"S") {
        source = &(f.lists.*page.strengths);
        kind = StrengthIcon;
    } else if (f.dragSource == u"W") {
        source = &(f.lists.*page.weaknesses);
        kind = WeaknessIcon;
    }
    const QString statementKey = source ? selectedKey(*source) : QString();
    if (mapping.positionOfKey(mappingKey(mapping.key(droppedOn), statementKey)) != 0) {
        msgBox(QLatin1String(page.alreadyMapped), MsgStyle::Information, modMain::appTitle);
        return;
    }
    if (source)
        mapDroppedItem(*source, mapping, droppedOn, kind);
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
    }
}

} // namespace quennel
