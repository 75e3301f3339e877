#include "levelsmith/generator.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "levelsmith/clue_text.h"
#include "levelsmith/random.h"

namespace levelsmith {

bool Speakable(const Board& board, const Cast& cast, const Clue& clue, int maxLength) {
    auto en = Render(board, cast, clue, Lang::En);
    if (!en || ShownLength(*en) > maxLength) return false;
    auto es = Render(board, cast, clue, Lang::Es);
    return es && ShownLength(*es) <= maxLength;
}

namespace {

/// How often each kind is offered before use evens them out: "X is
/// innocent" and comparisons would crowd out the rest.
constexpr int kBaseWeight[kKindCount] = {4, 12, 12, 12, 12, 12, 8, 10, 12, 12, 12, 12, 6, 10};

bool IsNamedInnocent(const Clue& c) { return c.first.kind == Area::Cell && c.k == 0; }

Board MakeBoard(const Plan& plan, Rng& rng) {
    Board b{plan.rows, plan.cols, 0};
    for (int i = 0; i < plan.rows * plan.cols; ++i) b.present |= Bit(i);
    for (int tries = 0, made = 0; made < plan.holes && tries < 100; ++tries) {
        int cell = rng.Below(plan.rows * plan.cols);
        Board next = b;
        next.present &= ~Bit(cell);
        bool ok = Has(b.present, cell);
        // Every row and column keeps a card, so the board keeps its size.
        for (int r = 0; ok && r < b.rows; ++r) ok = next.RowMask(r) != 0;
        for (int c = 0; ok && c < b.cols; ++c) ok = next.ColMask(c) != 0;
        if (ok) b = next, ++made;
    }
    return b;
}

Cast MakeCast(const Board& b, const Plan& plan, Rng& rng) {
    Cast cast;
    int cells = b.rows * b.cols;
    cast.gender.assign(cells, Gender::Male);
    cast.job.assign(cells, Job::None);
    std::vector<int> all = b.Cells(b.present);
    for (int i : all) cast.gender[i] = rng.Chance(0.5) ? Gender::Female : Gender::Male;
    int n = static_cast<int>(all.size());
    int criminals = std::max(1, static_cast<int>(n * (0.3 + 0.15 * rng.Below(100) / 100.0) + 0.5));
    rng.Shuffle(all);
    for (int i = 0; i < criminals; ++i) cast.criminals |= Bit(all[i]);
    rng.Shuffle(all);
    std::vector<int> jobs;
    for (int j = 1; j < kJobCount; ++j) jobs.push_back(j);
    rng.Shuffle(jobs);
    size_t next = 0;
    for (int j = 0; j < plan.jobs; ++j) {
        int size = rng.Between(2, 3);
        for (int s = 0; s < size && next < all.size(); ++s) cast.job[all[next++]] = static_cast<Job>(jobs[j]);
    }
    return cast;
}

struct Builder {
    const Plan& plan;
    Rng& rng;
    Puzzle p;
    View view;
    std::vector<int> kindUse = std::vector<int>(kKindCount, 0);
    int clues = 0, named = 0;
    int round = 0;
    int spareSpeakers = 0;
    std::vector<int> openedAt = std::vector<int>(20, 0);

    /// Cards on a five-row board are drawn smaller, so their clues must be shorter.
    int TextLimit() const { return plan.rows >= 5 ? plan.maxTextLength - 4 : plan.maxTextLength; }

    /// Whether the level already has a clue that says the same.
    bool Said(const Clue& clue) const {
        Constraint c = Constraint::From(p.board, p.cast, clue, false);
        for (const auto& other : p.clues) {
            if (!other) continue;
            Constraint o = Constraint::From(p.board, p.cast, *other, false);
            if (o.a == c.a && o.b == c.b && o.rel == c.rel && o.k == c.k && o.innocents == c.innocents) return true;
        }
        return false;
    }

    /// Which step a new clue should create: the target, sometimes easier.
    int WantedLevel() {
        if (plan.target == 1) return 1;
        if (plan.target == 2) return rng.Chance(0.75) ? 2 : 1;
        double r = rng.Below(100) / 100.0;
        return r < 0.35 ? 3 : r < 0.8 ? 2 : 1;
    }

    bool GiveClue(int owner) {
        bool liar = Has(p.cast.liars, owner);
        std::vector<Clue> all = Candidates(p.board, p.cast, owner, liar, plan.kinds);
        Mask closed = p.board.present & ~view.open;
        std::vector<std::vector<Clue>> byKind(kKindCount);
        for (const Clue& c : all) {
            if (!(c.About(p.board, p.cast) & closed) || Said(c)) continue;
            if (plan.limitNamed && IsNamedInnocent(c) && (named + 1) * 5 > clues + 4) continue;
            byKind[static_cast<int>(KindOf(c))].push_back(c);
        }
        int wanted = WantedLevel();
        struct Option {
            Clue clue;
            int level;
            int forced;
        };
        std::vector<Option> options;
        std::vector<Clue> silent;  // clues that force nothing yet
        for (int sample = 0, samples = wanted == 3 ? 500 : wanted == 2 ? 150 : 40; sample < samples; ++sample) {
            // Kinds used less so far are likelier, so each level mixes them.
            int total = 0;
            std::vector<int> weight(kKindCount, 0);
            for (int k = 0; k < kKindCount; ++k)
                if (!byKind[k].empty()) total += weight[k] = kBaseWeight[k] / (1 + kindUse[k]) + 2;
            if (total == 0) break;
            int pick = rng.Below(total), kind = 0;
            while (pick >= weight[kind]) pick -= weight[kind++];
            const Clue& clue = rng.Pick(byKind[kind]);
            // A clue about one or two closed cards settles them alone.
            if (wanted >= 3 && Count(clue.About(p.board, p.cast) & closed) < 3) continue;
            if (!Speakable(p.board, p.cast, clue, TextLimit())) continue;
            View next = view;
            next.clues.push_back(Constraint::From(p.board, p.cast, clue, liar));
            auto step = Easiest(p.board, next, plan.target, static_cast<int>(next.clues.size()) - 1);
            if (!step) {
                if (silent.size() < 8) silent.push_back(clue);
                continue;
            }
            options.push_back({clue, step->clues, Count(step->Cards())});
            if (step->clues == wanted && Count(step->Cards()) <= 2) break;
        }
        // For a harder step, sometimes say something that helps only later,
        // together with clues still to come, while another card can speak.
        bool waitForMore = wanted >= 2 && !silent.empty() && spareSpeakers > 0 &&
                           (options.empty() || std::min_element(
                                                   options.begin(), options.end(),
                                                   [](auto& a, auto& b) {
                                                       return a.level > b.level;
                                                   })->level < wanted) &&
                           rng.Chance(0.6);
        if (waitForMore) {
            const Clue& clue = rng.Pick(silent);
            p.clues[owner] = clue;
            view.clues.push_back(Constraint::From(p.board, p.cast, clue, liar));
            ++kindUse[static_cast<int>(KindOf(clue))];
            ++clues;
            return true;
        }
        if (options.empty()) return false;
        // Closest to the wanted level, then the fewest cards forced, so
        // that the chain of deductions stays long.
        auto score = [&](const Option& o) { return std::abs(o.level - wanted) * 10 + std::min(o.forced, 4); };
        const Option& best = *std::min_element(options.begin(), options.end(),
                                               [&](const Option& a, const Option& b) { return score(a) < score(b); });
        p.clues[owner] = best.clue;
        view.clues.push_back(Constraint::From(p.board, p.cast, best.clue, liar));
        ++kindUse[static_cast<int>(KindOf(best.clue))];
        ++clues;
        if (IsNamedInnocent(best.clue)) ++named;
        return true;
    }

    /// Any false clue for a liar whose words would help nobody.
    bool GiveAny(int owner) {
        std::vector<Clue> all = Candidates(p.board, p.cast, owner, true, plan.kinds);
        rng.Shuffle(all);
        for (const Clue& c : all)
            if (!IsNamedInnocent(c) && !Said(c) && Speakable(p.board, p.cast, c, TextLimit())) {
                p.clues[owner] = c;
                view.clues.push_back(Constraint::From(p.board, p.cast, c, true));
                ++clues;
                return true;
            }
        return false;
    }

    /// Gives clues to most cards that did not need one, as long as the level
    /// stays exactly as hard: a board where nearly everyone speaks reads
    /// better. A few stay silent, for quests and stock lines.
    void AddFillers(Made& made) {
        std::vector<int> silent;
        Mask last = made.play.steps.back().Cards();
        for (int cell : p.board.Cells(p.board.present & ~last))
            if (!p.clues[cell]) silent.push_back(cell);
        rng.Shuffle(silent);
        int keep = std::max(1, p.board.Size() / 6);
        auto thoughtful = [](const Playthrough& play) {
            int n = 0;
            for (const Step& s : play.steps) n += s.clues >= 2;
            return n;
        };
        for (size_t i = keep; i < silent.size(); ++i) {
            int owner = silent[i];
            std::vector<Clue> all = Candidates(p.board, p.cast, owner, Has(p.cast.liars, owner), plan.kinds);
            for (int tries = 0; tries < 6 && !all.empty(); ++tries) {
                const Clue& clue = rng.Pick(all);
                if (IsNamedInnocent(clue) || KindOf(clue) == Kind::Named || Said(clue)) continue;
                if (!Speakable(p.board, p.cast, clue, TextLimit())) continue;
                p.clues[owner] = clue;
                Playthrough play = Play(p);
                if (play.fair && play.hardest == plan.target && thoughtful(play) >= thoughtful(made.play)) {
                    made.play = play;
                    break;
                }
                p.clues[owner].reset();
            }
        }
    }

    bool Run() {
        while (view.open != p.board.present) {
            auto step = Easiest(p.board, view, plan.target, -1, false);
            if (step && step->clues <= plan.target) {
                Reveal(p, view, step->Cards());
                ++round;
                for (int cell : p.board.Cells(step->Cards())) openedAt[cell] = round;
                for (int cell : p.board.Cells(step->Cards() & p.cast.liars))
                    if (!p.clues[cell] && !GiveClue(cell) && !GiveAny(cell)) return false;
                continue;
            }
            // Stuck: an open card without a clue speaks; liars first, then
            // the most recently opened.
            std::vector<int> speakers;
            for (int cell : p.board.Cells(view.open))
                if (!p.clues[cell]) speakers.push_back(cell);
            if (speakers.empty()) return false;
            // A clue given to a card opened long ago would show earlier than
            // planned and make those steps easier than measured.
            std::stable_sort(speakers.begin(), speakers.end(), [&](int a, int b) { return openedAt[a] > openedAt[b]; });
            std::stable_partition(speakers.begin(), speakers.end(), [&](int c) { return Has(p.cast.liars, c); });
            bool spoke = false;
            for (size_t i = 0; i < speakers.size() && !spoke; ++i) {
                spareSpeakers = static_cast<int>(speakers.size() - i - 1);
                spoke = GiveClue(speakers[i]);
            }
            if (!spoke) return false;
        }
        return true;
    }
};

}  // namespace

std::optional<Made> Generate(const Plan& plan, int attempts) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        Rng rng(plan.seed * 7919 + attempt);
        Builder b{plan, rng, {}, {}};
        b.p.board = MakeBoard(plan, rng);
        b.p.cast = MakeCast(b.p.board, plan, rng);
        b.p.showCount = plan.showCount;
        b.p.clues.assign(plan.rows * plan.cols, std::nullopt);
        std::vector<int> innocents = b.p.board.Cells(b.p.board.present & ~b.p.cast.criminals);
        rng.Shuffle(innocents);
        int start = innocents[0];
        b.p.startOpen = Bit(start);
        std::vector<int> others = b.p.board.Cells(b.p.board.present & ~Bit(start));
        rng.Shuffle(others);
        for (int i = 0; i < plan.liars && i < static_cast<int>(others.size()); ++i) b.p.cast.liars |= Bit(others[i]);
        b.view = StartView(b.p);
        static bool debug = std::getenv("LEVELSMITH_DEBUG");
        if (!b.GiveClue(start)) {
            if (debug) fprintf(stderr, "no first clue\n");
            continue;
        }
        if (!b.Run()) {
            if (debug) fprintf(stderr, "stuck with %d open\n", Count(b.view.open));
            continue;
        }
        Made made{b.p, Play(b.p), 0};
        // Most steps of a harder level should make the player combine clues.
        int thoughtful = 0;
        for (const Step& step : made.play.steps) thoughtful += step.clues >= 2;
        bool dull = plan.target >= 2 && thoughtful * 3 < static_cast<int>(made.play.steps.size());
        if (!made.play.fair || made.play.hardest != plan.target || (dull && attempt < attempts / 2)) {
            if (debug) fprintf(stderr, "fair %d hardest %d\n", made.play.fair, made.play.hardest);
            continue;
        }
        // A liar without a clue would show the liar look for nothing.
        bool liarsSpeak = true;
        for (int cell : b.p.board.Cells(b.p.cast.liars)) liarsSpeak = liarsSpeak && b.p.clues[cell].has_value();
        if (!liarsSpeak) continue;
        b.AddFillers(made);
        for (int cell : b.p.board.Cells(b.p.board.present))
            if (!b.p.clues[cell]) made.clueless |= Bit(cell);
        made.puzzle = b.p;
        return made;
    }
    return std::nullopt;
}

}  // namespace levelsmith
