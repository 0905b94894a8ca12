// The renderer writes a group flat on trial and goes on. If the text gets too wide while trials are open, it
// takes back the newest and breaks that group; a line that begins far enough left makes trials final.
//
// That alone would be exponential, because each trial that is taken back repeats the failures behind it. Two
// things prevent it. A line start from which the text once ran over the page is remembered as doomed, and
// answers at once when it is met again. And a group that failed is not allowed to come out flat after all
// through the groups within it.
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

/// Rounds a half to the even side, as `std::lrint` does; but loading libm would add a tenth to a typical run.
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

struct Indentation {
    Columns width = 0;
    std::size_t id = 0;  ///< At one place in the document, equal ids mean equal indentations from there on.
};

/// A document still to be written. Tasks form a linked stack, so a trial keeps its own by one index.
struct Task {
    std::shared_ptr<const Doc> document;
    Indentation indentation;
    std::size_t below = 0;
};

/// All that a trial must restore. A place in the document is told by the number of breaks before it.
struct Cursor {
    std::size_t task = 0;
    std::size_t place = 0;
    Columns column = 0;
    Columns lineIndent = 0;
    std::size_t mustBreakBefore = never;
};

struct Trial {
    Task group;
    Cursor start;
    std::size_t textSize;
    std::size_t lineCount;
    std::size_t tasksInUse;
};

/// How the text goes on from a line start depends on nothing else: its place and the id of its indentation.
using LineStart = std::pair<std::size_t, std::size_t>;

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
                takeBack(at_.lineIndent);
            } else if (const Node* node = task.document->node()) {
                enter(*node, task);
            }
            if (trials_.empty() && text_.size() >= pieceSize) flush();
        }
        flush();
    }

private:
    void enter(const Node& node, const Task& task) {
        if (node.as<Break>()) {
            breakLine(task.indentation);
        } else if (const auto* deferred = node.as<Deferred>()) {
            push(std::make_shared<const Doc>(deferred->make()), task.indentation);
        } else if ((node.as<Group>() || node.as<List>()) && at_.column + node.flatWidth <= lineLimit()) {
            tryFlat(task);
        } else {
            pushParts(task);
        }
    }

    void pushParts(const Task& task) {
        const Node& node = *task.document->node();
        Indentation inner = task.indentation;
        if (const auto* indent = node.as<Indent>()) {
            inner = indentTo((indent->fromColumn ? at_.column : inner.width) + indent->by);
        } else if (node.as<List>()) {
            inner = indentTo(at_.column);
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

    void breakLine(Indentation indentation) {
        const LineStart start{at_.place, indentation.id};
        const auto doomed = doomed_.find(start);
        const Columns leftmost = doomed == doomed_.end() ? indentation.width : doomed->second;
        while (!trials_.empty() && trials_.back().start.lineIndent >= leftmost) trials_.pop_back();

        if (trials_.empty()) {
            forgetThePast();
        } else if (doomed == doomed_.end()) {
            lines_.emplace_back(start, indentation.width);
        } else {
            takeBack(leftmost);
            return;
        }
        text_ += '\n';
        text_.append(static_cast<std::size_t>(std::max<Columns>(indentation.width, 0)), ' ');
        at_ = {at_.task, at_.place + 1, indentation.width, indentation.width, never};
    }

    Columns lineLimit() const { return std::min(pageWidth_, at_.lineIndent + ribbonWidth_); }

    // The older trials need no test: they began on this line too, or they allow it the whole page.
    bool newestTrialFails() const {
        if (trials_.empty()) return false;
        const bool beganOnThisLine = trials_.back().lineCount == lines_.size();
        return at_.column > (beganOnThisLine ? lineLimit() : pageWidth_) || at_.place >= at_.mustBreakBefore;
    }

    /// `leftmost` is the least indentation from the line being written to the one that is too wide.
    void takeBack(Columns leftmost) {
        const Trial trial = std::move(trials_.back());
        trials_.pop_back();
        for (; lines_.size() > trial.lineCount; lines_.pop_back()) {
            leftmost = std::min(leftmost, lines_.back().second);
            doomed_.emplace(lines_.back().first, leftmost);
        }
        text_.resize(trial.textSize);
        at_ = trial.start;
        pushParts(trial.group);
    }

    Indentation indentTo(Columns width) {
        if (trials_.empty() && doomed_.empty()) return {width, ++lastId_};  // No other visit here matters.
        const auto key = std::tuple(at_.place, tasks_[at_.task].indentation.id, width);
        return {width, indentationIds_.try_emplace(key, ++lastId_).first->second};
    }

    void forgetThePast() {
        const auto dropPassed = [&](auto& byPlace) {
            while (!byPlace.empty() && std::get<0>(byPlace.begin()->first) <= at_.place) {
                byPlace.erase(byPlace.begin());
            }
        };
        lines_.clear();
        dropPassed(doomed_);
        dropPassed(indentationIds_);
    }

    std::size_t tasksInUse() const {
        return std::max(at_.task + 1, trials_.empty() ? 0 : trials_.back().tasksInUse);
    }

    void push(std::shared_ptr<const Doc> document, Indentation indentation) {
        // Plain text has no use for its own indentation, which would only keep equal line starts apart.
        if (document->node() == nullptr) indentation = tasks_[at_.task].indentation;
        tasks_.resize(tasksInUse());
        tasks_.push_back({std::move(document), indentation, at_.task});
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
    std::vector<std::pair<LineStart, Columns>> lines_;  ///< Those begun on trial, with their indentation.
    std::map<LineStart, Columns> doomed_;  ///< The least indentation from there to the line that is too wide.
    std::map<std::tuple<std::size_t, std::size_t, Columns>, std::size_t> indentationIds_;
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
