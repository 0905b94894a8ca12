// The renderer writes a group flat on trial and goes on. If the text gets too wide while trials are open, it
// takes back the newest and breaks that group; a line that begins far enough left makes trials final.
//
// That alone would be exponential, because each trial that is taken back repeats the failures behind it. So a
// line start from which the text once ran over the page is remembered as doomed, and answers at once when it
// is met again with the same indentations. Where the text never got out of the line's own indented scope, the
// indentations around that scope do not count. Only a document whose failures turn on ever new combinations
// of them can still be slow; a term or a rule has just a few.
#include "Support/Doc/Render.hpp"

#include <algorithm>
#include <forward_list>
#include <limits>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "Support/Doc/Node.hpp"

namespace doc {
namespace {

constexpr std::size_t pieceSize = 1 << 16;
constexpr std::size_t never = std::numeric_limits<std::size_t>::max();

/// Rounds a half to the even side, as `std::lrint` does, without making every run load libm.
Columns ribbonWidth(Page page) {
    const double exact = static_cast<double>(page.width) * std::clamp(page.ribbonFraction, 0.0, 1.0);
    const auto whole = static_cast<Columns>(exact);
    const double rest = exact - static_cast<double>(whole);
    return rest > 0.5 || (rest == 0.5 && whole % 2 == 1) ? whole + 1 : whole;
}

/// Calls `visit` for the documents directly within a node, the last one first.
template <class Visit>
void forPartsReversed(const Node& node, Visit visit) {
    const auto visitJoined = [&](const std::vector<Doc>& items, const auto&... between) {
        for (std::size_t i = items.size(); i-- > 0;) {
            visit(items[i]);
            if (i > 0) (visit(between), ...);
        }
    };
    if (const auto* list = node.as<List>()) {
        static const Doc lineBreak = linebreak();
        visit(list->close);
        visitJoined(list->items, list->separator, lineBreak);
        visit(list->open);
    } else if (const auto* triple = node.as<Triple>()) {
        visit(triple->third);
        visit(triple->second);
        visit(triple->first);
    } else if (const auto* join = node.as<Join>()) {
        visitJoined(join->items, join->separator);
    } else if (const auto* indent = node.as<Indent>()) {
        visit(indent->body);
    } else if (const auto* group = node.as<Group>()) {
        visit(group->body);
    }
}

/// The body of an `Indent` or a `List`.
struct Scope {
    Columns indent = 0;
    std::size_t depth = 0;
    std::size_t id = 0;  ///< At one place in the document, equal ids mean equal indents here and all around.
};

/// A document still to be written. Tasks form a linked stack, so a trial keeps its own by one index.
struct Task {
    std::shared_ptr<const Doc> document;
    Scope scope;
    std::size_t below = 0;
};

/// All that a trial must restore. A place in the document is told by the number of breaks before it.
struct Cursor {
    std::size_t task = 0;
    std::size_t place = 0;
    Columns column = 0;
    Columns lineIndent = 0;
    /// The end of a group that failed on this line. Getting there flat, through the groups within it, would
    /// only repeat the failure.
    std::size_t mustBreakBefore = never;
};

struct Trial {
    Task group;
    Cursor start;
    std::size_t textSize;
    std::size_t lineCount;
    std::size_t tasksInUse;
};

/// A place, an indentation, and the id of a scope or `anyScope`.
using Situation = std::tuple<std::size_t, Columns, std::size_t>;
constexpr std::size_t anyScope = never;

/// How far a stretch of text reaches out.
struct Reach {
    Columns leftmost;        ///< The least indentation of its lines.
    std::size_t shallowest;  ///< The least depth of the scopes that had a say in its layout.
};

struct Line {
    std::size_t place;
    Scope scope;
    std::size_t shallowest;
};

class Renderer {
public:
    Renderer(Page page, const Sink& sink)
        : pageWidth_(page.width), ribbonWidth_(ribbonWidth(page)), sink_(sink) {}

    void run(const Doc& document) {
        // The empty document at the end gives the last trials their test.
        push(std::make_shared<const Doc>(), {});
        push(std::make_shared<const Doc>(document), {});
        while (at_.task != 0) {
            const Task task = tasks_[at_.task];
            at_.task = task.below;
            writeLeadingText(*task.document);
            if (newestTrialFails()) {
                takeBack({at_.lineIndent, never});
            } else if (const Node* node = task.document->node()) {
                enter(*node, task);
            }
            if (trials_.empty() && text_.size() >= pieceSize) flush();
        }
        flush();
    }

private:
    void enter(const Node& node, const Task& task) {
        dependOn(task.scope.depth);
        if (node.as<Break>()) {
            breakLine(task.scope);
        } else if (const auto* deferred = node.as<Deferred>()) {
            push(std::make_shared<const Doc>(deferred->make()), task.scope);
        } else if ((node.as<Group>() || node.as<List>()) && at_.column + node.flatWidth <= lineLimit()) {
            tryFlat(task);
        } else {
            pushParts(task);
        }
    }

    void pushParts(const Task& task) {
        const Node& node = *task.document->node();
        Scope inner = task.scope;
        if (const auto* indent = node.as<Indent>()) {
            inner = openScope(inner, (indent->fromColumn ? at_.column : inner.indent) + indent->by);
        } else if (node.as<List>()) {
            inner = openScope(inner, at_.column);
        }
        forPartsReversed(node, [&](const Doc& part) { push({task.document, &part}, inner); });
    }

    void tryFlat(const Task& group) {
        Trial trial{group, at_, text_.size(), lines_.size(), tasksInUse()};
        writeFlat(*group.document->node());
        trial.start.mustBreakBefore = at_.place;
        if (at_.place != trial.start.place) trials_.push_back(std::move(trial));  // Else it has no other way.
    }

    void writeFlat(const Node& group) {
        std::forward_list<Doc> made;
        const auto later = [&](const Doc& part) { flat_.push_back(&part); };
        for (forPartsReversed(group, later); !flat_.empty();) {
            const Doc& next = *flat_.back();
            flat_.pop_back();
            writeLeadingText(next);
            if (next.node() == nullptr) continue;
            if (const auto* lineBreak = next.node()->as<Break>()) {
                if (lineBreak->flattensToBlank) text_ += ' ';
                at_.column += next.node()->flatWidth;
                ++at_.place;
            } else if (const auto* deferred = next.node()->as<Deferred>()) {
                later(made.emplace_front(deferred->make()));
            } else {
                forPartsReversed(*next.node(), later);
            }
        }
    }

    void breakLine(Scope scope) {
        auto doomed = doomed_.find({at_.place, scope.indent, anyScope});
        if (doomed == doomed_.end()) doomed = doomed_.find({at_.place, scope.indent, scope.id});
        const Columns leftmost = doomed == doomed_.end() ? scope.indent : doomed->second.leftmost;
        while (!trials_.empty() && trials_.back().start.lineIndent >= leftmost) trials_.pop_back();

        if (trials_.empty()) {
            forgetThePast();
        } else if (doomed == doomed_.end()) {
            lines_.push_back({at_.place, scope, scope.depth});
        } else {
            takeBack(doomed->second);
            return;
        }
        text_ += '\n';
        text_.append(static_cast<std::size_t>(std::max<Columns>(scope.indent, 0)), ' ');
        at_ = {at_.task, at_.place + 1, scope.indent, scope.indent, never};
    }

    Columns lineLimit() const { return std::min(pageWidth_, at_.lineIndent + ribbonWidth_); }

    // The older trials need no test: they began on this line too, or they allow it the whole page.
    bool newestTrialFails() const {
        if (trials_.empty()) return false;
        const bool beganOnThisLine = trials_.back().lineCount == lines_.size();
        return at_.column > (beganOnThisLine ? lineLimit() : pageWidth_) || at_.place >= at_.mustBreakBefore;
    }

    /// `reach` is that of the text from here to where it is too wide.
    void takeBack(Reach reach) {
        const Trial trial = std::move(trials_.back());
        trials_.pop_back();
        for (; lines_.size() > trial.lineCount; lines_.pop_back()) {
            const auto& [place, scope, shallowest] = lines_.back();
            reach = {std::min(reach.leftmost, scope.indent), std::min(reach.shallowest, shallowest)};
            const std::size_t id = reach.shallowest < scope.depth ? scope.id : anyScope;
            doomed_.emplace(Situation(place, scope.indent, id), reach);
        }
        dependOn(reach.shallowest);
        text_.resize(trial.textSize);
        at_ = trial.start;
        pushParts(trial.group);
    }

    void dependOn(std::size_t depth) {
        if (!lines_.empty()) lines_.back().shallowest = std::min(lines_.back().shallowest, depth);
    }

    Scope openScope(Scope outer, Columns indent) {
        std::size_t id = ++lastId_;
        if (!trials_.empty() || !doomed_.empty()) {  // Otherwise no other visit to this place matters.
            id = scopeIds_.try_emplace({at_.place, indent, outer.id}, id).first->second;
        }
        return {indent, outer.depth + 1, id};
    }

    void forgetThePast() {
        const Situation ahead{at_.place + 1, std::numeric_limits<Columns>::min(), 0};
        lines_.clear();
        doomed_.erase(doomed_.begin(), doomed_.lower_bound(ahead));
        scopeIds_.erase(scopeIds_.begin(), scopeIds_.lower_bound(ahead));
    }

    std::size_t tasksInUse() const {
        return std::max(at_.task + 1, trials_.empty() ? 0 : trials_.back().tasksInUse);
    }

    void push(std::shared_ptr<const Doc> document, Scope scope) {
        tasks_.resize(tasksInUse());
        tasks_.push_back({std::move(document), scope, at_.task});
        at_.task = tasks_.size() - 1;
    }

    void writeLeadingText(const Doc& document) {
        for (const char byte : document.leadingText()) text_ += byte;
        at_.column += document.leadingWidth();
    }

    void flush() {
        sink_(text_);
        text_.clear();
    }

    Columns pageWidth_;
    Columns ribbonWidth_;
    const Sink& sink_;

    Cursor at_;
    std::vector<Task> tasks_{1};  ///< Index 0 stands for the empty stack.
    std::vector<const Doc*> flat_;
    std::string text_;

    std::vector<Trial> trials_;
    std::vector<Line> lines_;            ///< Those begun on trial.
    std::map<Situation, Reach> doomed_;  ///< From a line start to where the text is too wide.
    std::map<Situation, std::size_t>
        scopeIds_;  ///< By where the scope opens, its indent and the scope around it.
    std::size_t lastId_ = 0;
};

}  // namespace

void render(const Doc& document, Page page, const Sink& sink) {
    Renderer(page, sink).run(document);
}

std::string render(const Doc& document, Page page) {
    std::string result;
    render(document, page, [&](std::string_view piece) { result += piece; });
    return result;
}

}  // namespace doc
