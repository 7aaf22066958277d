#include "core/solver/Solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstring>
#include <optional>
#include <vector>

#include "core/board/Moves.h"
#include "core/rules/Effects.h"
#include "core/rules/MoveCycle.h"
#include "core/solver/MovesLeft.h"
#include "core/solver/Reach.h"
#include "core/solver/StateCodec.h"
#include "core/solver/StateStore.h"

namespace sortwhirl::solver {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kMemoryBudget = 1500ull * 1024 * 1024;
constexpr std::uint64_t kCheckEvery = 256;  // positions explored between looks at the clock
constexpr double kProgressInterval = 0.1;   // seconds between progress reports

// The letter of the walk the other way.
char Other(char walk) { return walk == 'w' ? 'e' : 'w'; }

// Hears of every cell a move is about to change, passing the word on to
// whoever listened before (the move cycle counts the changes), and keeps
// what each cell held: the board goes back to the position the move started
// from by writing those cells alone, and the key of the new position is
// made from the old key and those cells.
class ChangedCells final : public CellChangeListener {
public:
    explicit ChangedCells(Board& board) : board_(board), next_(board.listener()) { board_.SetListener(this); }
    ChangedCells(const ChangedCells&) = delete;
    ChangedCells& operator=(const ChangedCells&) = delete;
    ~ChangedCells() override { board_.SetListener(next_); }

    void RecordCellChange(int row, int col) override {
        const int i = Board::Index(row, col);
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        if ((touched_[i / 64] & bit) == 0) {
            touched_[i / 64] |= bit;
            kept_[count_++] = {i, board_.Code(row, col), board_.Under(row, col)};
        }
        if (next_) next_->RecordCellChange(row, col);
    }
    // The board's position is the one to go back to.
    void Keep() {
        carlRow_ = board_.carlRow;
        carlCol_ = board_.carlCol;
        levelChanged_ = board_.levelChanged;
    }
    // Back to the position kept.
    void Restore() {
        for (std::size_t k = 0; k < count_; ++k) {
            const Kept& c = kept_[k];
            board_.SetCell(c.cell / kCols + 1, c.cell % kCols + 1, c.code, c.under);
        }
        count_ = 0;
        touched_ = {};
        board_.carlRow = carlRow_;
        board_.carlCol = carlCol_;
        board_.levelChanged = levelChanged_;
    }
    // Once the move is over (Restore comes next): the cells it changed, in
    // increasing order, into `cells`; how many. A cell laid again with what
    // it held (an object falling through it) is left out.
    std::size_t Cells(int* cells) {
        for (std::size_t k = 0; k < count_; ++k) {
            const Kept& c = kept_[k];
            if (board_.Codes()[c.cell] == c.code && board_.UnderCodes()[c.cell] == c.under)
                touched_[c.cell / 64] &= ~(std::uint64_t{1} << (c.cell % 64));
        }
        std::size_t n = 0;
        for (std::size_t w = 0; w < touched_.size(); ++w)
            for (std::uint64_t bits = touched_[w]; bits != 0; bits &= bits - 1)
                cells[n++] = static_cast<int>(64 * w) + std::countr_zero(bits);
        return n;
    }

private:
    struct Kept {
        int cell;
        char code, under;
    };
    Board& board_;
    CellChangeListener* next_;
    std::array<std::uint64_t, (kCells + 63) / 64> touched_{};
    std::array<Kept, kCells> kept_;
    std::size_t count_ = 0;
    int carlRow_ = 0, carlCol_ = 0;
    bool levelChanged_ = false;
};

// The search itself: one object, so the moves of a position can be tried
// without passing a dozen values around.
class Search {
public:
    Search(const Board& start, const PlayState& startPlay, const Limits& limits, const ProgressFn& progress,
           std::stop_token stop, bool guided)
        : guided_(guided),
          codec_(start, !guided),
          maxStates_(limits.maxStates ? limits.maxStates : DefaultMaxStates(codec_.KeyBytes(), limits.memoryBudget)),
          store_(codec_.KeyBytes(), maxStates_, guided),
          key_(codec_.KeyBytes()),
          pendingKey_(codec_.KeyBytes()),
          timeLimit_(limits.timeLimit),
          fewestSteps_(limits.fewestSteps),
          progressFn_(progress),
          stopToken_(std::move(stop)),
          cycle_(board_, play_, silent_),
          changed_(board_),
          originKey_(codec_.KeyBytes()),
          start_(start),
          startPlay_(startPlay),
          guess_(start) {}

    Result Run();

private:
    // Stores the start as the first position; the result when there is
    // nothing to search (completed, lost, no Carl, no room).
    std::optional<Result> Begin();
    // Breadth first by moves, round after round.
    Result RunByRounds();
    // Best first by the moves made and the least still to make (see
    // MovesLeftGuess), then by the turns made.
    Result RunGuided();
    // Queues a position for its moves to be tried: by its moves made plus
    // the least left, then its turns.
    void Queue(std::uint32_t index, std::uint32_t moves, std::uint32_t steps, int left, int turnsLeft);
    // Tries the move `letter` from the position the board holds with
    // `fromPlay`, reached after `turn` (0 or the turn's letter) from
    // position `parent`, which lies `moves` moves and `steps` steps from
    // the start; the board holds that position again after. False to stop.
    bool Try(const PlayState& fromPlay, std::uint32_t parent, std::uint32_t moves, std::uint32_t steps, char turn,
             char letter);
    bool TryOnBoard(const PlayState& fromPlay, std::uint32_t parent, std::uint32_t moves, std::uint32_t steps,
                    char turn, char letter);
    // Stores the position waiting for its look-up, if any. False to stop.
    bool Flush();
    void Expand(std::uint32_t index);
    // Whether the search must end now: the time is up or a stop was asked
    // for (stopOutcome_ then says which).
    bool OutOfTime();
    Result Finish(Outcome outcome);

    bool guided_;
    StateCodec codec_;
    std::uint64_t maxStates_;
    StateStore store_;
    std::vector<std::uint8_t> key_;
    // The position last reached, waiting for its look-up.
    bool pending_ = false;
    std::vector<std::uint8_t> pendingKey_;
    std::uint64_t pendingHash_ = 0;
    Arrival pendingArrival_;
    int pendingLeft_ = 0;       // the least moves left from the waiting position
    int pendingTurnsLeft_ = 0;  // and the least turns
    double timeLimit_;
    bool fewestSteps_;
    const ProgressFn& progressFn_;
    std::stop_token stopToken_;

    Effects silent_;
    Board board_;
    PlayState play_;
    MoveCycle cycle_;
    ChangedCells changed_;
    // Between moves the board holds the position whose moves are being
    // tried (or were tried last), of this key.
    std::vector<std::uint8_t> originKey_;
    bool originHeld_ = false;
    StateCodec::Listed originListed_;
    std::array<int, kCells> changedCells_;
    PlayState originPlay_, turnedPlay_;

    const Board& start_;
    const PlayState& startPlay_;
    Clock::time_point began_ = Clock::now();
    double lastReport_ = 0;
    Progress progress_;
    std::uint32_t layerEnd_ = 0;
    bool stop_ = false;
    Outcome stopOutcome_ = Outcome::NoSolution;
    bool found_ = false;
    Arrival goal_;

    // The guided search's queue: positions by moves made plus the least
    // left (the round), then in an order within the round: by the turns
    // made plus the least still to make, or for a search without the
    // fewest steps by the least moves left; each list taken last in, first
    // out.
    MovesLeftGuess guess_;
    std::vector<std::vector<std::vector<std::uint32_t>>> queue_;
    // The round being explored and the list of it being taken. A search
    // without the fewest steps that queues a position into an earlier list
    // of the round (one further on) notes the earliest such list in back_,
    // to take it first; kNoList when none.
    static constexpr std::size_t kNoList = SIZE_MAX;
    std::size_t round_ = 0, taking_ = 0, back_ = kNoList;
    // The letter columns of the position whose moves are being tried, and
    // its letters left: a move from it that takes no letter keeps them.
    std::uint32_t originColumns_ = 0;
    int originLetters_ = -1;
};

bool Search::Try(const PlayState& fromPlay, std::uint32_t parent, std::uint32_t moves, std::uint32_t steps, char turn,
                 char letter) {
    const bool go = TryOnBoard(fromPlay, parent, moves, steps, turn, letter);
    changed_.Restore();
    return go;
}

bool Search::TryOnBoard(const PlayState& fromPlay, std::uint32_t parent, std::uint32_t moves, std::uint32_t steps,
                        char turn, char letter) {
    play_ = fromPlay;
    cycle_.PlayLetter(letter);
    if (play_.moves == fromPlay.moves) return true;  // the key moved nothing
    if (play_.gameState == GameState::Lost) return true;
    const Arrival arrival{parent, steps, {turn, letter}, moves + 1, play_.facing};
    if (play_.gameState == GameState::Completed) {
        if (!Flush()) return false;
        if (!found_ || arrival.moves < goal_.moves || (arrival.moves == goal_.moves && arrival.steps < goal_.steps))
            goal_ = arrival;
        found_ = true;
        return true;
    }
    if (board_.carlRow == 0) return true;  // Carl blown up: no move is possible any more
    int left = 0, turnsLeft = 0;
    if (guided_) {
        const std::uint32_t columns = play_.lettersLeft == originLetters_ ? originColumns_ : guess_.Columns(board_);
        left = guess_.Moves(columns, board_, play_);
        if (left >= MovesLeftGuess::kNever) return true;  // a letter out of reach for good
        turnsLeft = fewestSteps_ ? MovesLeftGuess::LeastTurns(columns, board_, play_) : 0;
        if (arrival.steps > StateStore::kMaxGuidedSteps) {
            if (Flush()) stopOutcome_ = Outcome::Unencodable;
            return false;
        }
    }
    play_.moves = 0;
    const std::size_t changed = changed_.Cells(changedCells_.data());
    if (!codec_.EncodeFrom(originListed_, changedCells_.data(), changed, board_, play_, key_.data())) {
        if (Flush()) stopOutcome_ = Outcome::Unencodable;
        return false;
    }
    // The look-up waits until the next move has been played, while the
    // processor fetches the index slot it needs.
    const std::uint64_t hash = StateStore::Hash(key_.data(), key_.size());
    store_.Prefetch(hash);
    if (!Flush()) return false;
    key_.swap(pendingKey_);
    pendingHash_ = hash;
    pendingArrival_ = arrival;
    pendingLeft_ = left;
    pendingTurnsLeft_ = turnsLeft;
    pending_ = true;
    return true;
}

bool Search::Flush() {
    if (!pending_) return true;
    pending_ = false;
    const Arrival& arrival = pendingArrival_;
    std::uint32_t index = 0;
    switch (store_.FindOrAdd(pendingKey_.data(), pendingHash_, index)) {
    case StateStore::Result::Added:
        store_.Set(index, arrival);
        if (guided_) Queue(index, arrival.moves, arrival.steps, pendingLeft_, pendingTurnsLeft_);
        break;
    case StateStore::Result::Found:
        if (guided_) {
            // Reached by a shorter way (fewer moves, or as many with fewer
            // turns) before its moves were tried: it goes by this way.
            if (store_.Expanded(index)) break;
            const std::uint32_t moves = store_.MovesAt(index), steps = store_.StepsAt(index);
            if (arrival.moves < moves || (arrival.moves == moves && arrival.steps < steps)) {
                store_.Set(index, arrival);
                Queue(index, arrival.moves, arrival.steps, pendingLeft_, pendingTurnsLeft_);
            }
            break;
        }
        // Reached again in the same round: keep the way with fewer steps.
        if (index >= layerEnd_ && arrival.steps < store_.StepsAt(index)) store_.Set(index, arrival);
        break;
    case StateStore::Result::Full: stopOutcome_ = Outcome::StateLimit; return false;
    }
    return true;
}

void Search::Expand(std::uint32_t index) {
    const std::uint8_t* key = store_.Key(index);
    codec_.Decode(key, board_, originPlay_, originHeld_ ? originKey_.data() : nullptr, &originListed_);
    std::memcpy(originKey_.data(), key, originKey_.size());
    originListed_.key = originKey_.data();
    originHeld_ = true;
    changed_.Keep();
    // The guided search holds both ways Carl may face as one position; he
    // faces the way he arrived.
    if (guided_) originPlay_.facing = store_.FacingAt(index);
    const std::uint32_t steps = store_.StepsAt(index);
    const std::uint32_t moves = guided_ ? store_.MovesAt(index) : 0;
    if (guided_) {
        originLetters_ = originPlay_.lettersLeft;
        originColumns_ = guess_.Columns(board_);
    }
    const char facing = MoveLetter(WalkTowards(originPlay_.facing));
    const char letters[3] = {facing, 'n', 'x'};
    for (char letter : letters)
        if (!Try(originPlay_, index, moves, steps + 1, 0, letter)) {
            stop_ = true;
            return;
        }
    // The same three after turning round. A turn changes no cell, only
    // the way Carl faces.
    play_ = originPlay_;
    cycle_.PlayLetter(Other(facing));
    changed_.Restore();
    if (play_.gameState != GameState::Playing || play_.moves != 0 || play_.facing == originPlay_.facing) return;
    turnedPlay_ = play_;
    const char turned = MoveLetter(WalkTowards(turnedPlay_.facing));
    const char turnedLetters[3] = {turned, 'n', 'x'};
    for (char letter : turnedLetters)
        if (!Try(turnedPlay_, index, moves, steps + 2, Other(facing), letter)) {
            stop_ = true;
            return;
        }
}

bool Search::OutOfTime() {
    progress_.seconds = std::chrono::duration<double>(Clock::now() - began_).count();
    progress_.held = store_.Size();
    if (progressFn_ && progress_.seconds - lastReport_ >= kProgressInterval) {
        lastReport_ = progress_.seconds;
        progressFn_(progress_);
    }
    if (stopToken_.stop_requested()) {
        stopOutcome_ = Outcome::Cancelled;
        return true;
    }
    stopOutcome_ = Outcome::TimeLimit;
    return timeLimit_ > 0 && progress_.seconds >= timeLimit_;
}

Result Search::Finish(Outcome outcome) {
    progress_.seconds = std::chrono::duration<double>(Clock::now() - began_).count();
    progress_.held = store_.Size();
    Result r;
    r.progress = progress_;
    r.maxStates = maxStates_;
    r.outcome = found_ ? Outcome::Solved : outcome;
    if (!found_) return r;
    // Back from the goal to the start, then the letters the right way round.
    std::string reversed;
    Arrival a = goal_;
    r.moves = guided_ ? static_cast<int>(a.moves) : progress_.depth + 1;
    r.steps = static_cast<int>(a.steps);
    for (;;) {
        reversed += a.letters[1];
        if (a.letters[0]) reversed += a.letters[0];
        if (a.parent == 0) break;
        a = store_.At(a.parent);
    }
    r.letters.assign(reversed.rbegin(), reversed.rend());
    return r;
}

Result Search::Run() {
    if (stopToken_.stop_requested()) return Finish(Outcome::Cancelled);
    return guided_ ? RunGuided() : RunByRounds();
}

void Search::Queue(std::uint32_t index, std::uint32_t moves, std::uint32_t steps, int left, int turnsLeft) {
    const std::size_t f = moves + static_cast<std::uint32_t>(left);
    // Without the fewest steps asked for, by the least moves left instead:
    // the positions furthest from the start first, as the way to the goal
    // runs through positions ever further from it.
    const std::size_t order = fewestSteps_ ? steps - moves + static_cast<std::uint32_t>(turnsLeft) : left;
    if (!fewestSteps_ && f == round_ && order < taking_ && (back_ == kNoList || order < back_)) back_ = order;
    if (queue_.size() <= f) queue_.resize(f + 1);
    auto& lists = queue_[f];
    if (lists.size() <= order) lists.resize(order + 1);
    lists[order].push_back(index);
}

std::optional<Result> Search::Begin() {
    if (startPlay_.gameState == GameState::Completed) {
        Result r;
        r.outcome = Outcome::Solved;
        r.maxStates = maxStates_;
        return r;
    }
    if (startPlay_.gameState != GameState::Playing || start_.carlRow == 0) return Finish(Outcome::NoSolution);
    PlayState first = startPlay_;
    first.moves = 0;
    if (!codec_.Encode(start_, first, key_.data())) return Finish(Outcome::Unencodable);
    std::uint32_t index = 0;
    if (store_.FindOrAdd(key_.data(), StateStore::Hash(key_.data(), key_.size()), index) != StateStore::Result::Added)
        return Finish(Outcome::StateLimit);
    Arrival arrival;
    arrival.facing = startPlay_.facing;
    store_.Set(index, arrival);
    return std::nullopt;
}

Result Search::RunGuided() {
    if (auto done = Begin()) return *done;
    // A letter out of reach for good is told at once, without a search.
    const std::uint32_t columns = guess_.Columns(start_);
    const int left = guess_.Moves(columns, start_, startPlay_);
    if (left >= MovesLeftGuess::kNever || LetterOutOfReach(start_)) return Finish(Outcome::NoSolution);
    Queue(0, 0, 0, left, MovesLeftGuess::LeastTurns(columns, start_, startPlay_));

    // With a guess that never says more than is left, and never drops by
    // more than one a move, a position is taken from the queue only once
    // the shortest way to it is known; a solution found is the shortest
    // when nothing left in the queue could lead to a shorter one.
    for (std::size_t f = 0; f < queue_.size(); ++f) {
        progress_.depth = static_cast<int>(f);
        round_ = f;
        back_ = kNoList;
        for (std::size_t order = 0; order < queue_[f].size();) {
            taking_ = order;
            // With the fewest steps: a way found is as short as anything
            // this list and the ones after it can still give.
            if (found_ && fewestSteps_ && (f > goal_.moves || (f == goal_.moves && order >= goal_.steps - goal_.moves)))
                return Finish(Outcome::Solved);
            for (;;) {
                if (back_ != kNoList) break;
                if (queue_[f][order].empty()) {
                    // The position waiting for its look-up may belong here.
                    if (!Flush()) return Finish(stopOutcome_);
                    if (queue_[f][order].empty() || back_ != kNoList) break;
                }
                const std::uint32_t i = queue_[f][order].back();
                queue_[f][order].pop_back();
                if (store_.Expanded(i)) continue;
                store_.MarkExpanded(i);
                Expand(i);
                ++progress_.explored;
                if (stop_) return Finish(stopOutcome_);
                // A solution as short as anything this list can still give
                // (without the fewest steps, in moves: everything with
                // fewer is done).
                if (found_ && (!fewestSteps_ || goal_.steps - goal_.moves == order)) return Finish(Outcome::Solved);
                if (progress_.explored % kCheckEvery == 0 && OutOfTime()) {
                    const Outcome why = stopOutcome_;
                    return Finish(Flush() ? why : stopOutcome_);
                }
            }
            if (back_ != kNoList) {
                // A position further on came up: its list first, then on
                // from there.
                order = back_;
                back_ = kNoList;
                continue;
            }
            std::vector<std::uint32_t>().swap(queue_[f][order]);
            ++order;
        }
        if (!Flush()) return Finish(stopOutcome_);
        if (found_ && f >= goal_.moves) return Finish(Outcome::Solved);
        queue_[f].clear();
        queue_[f].shrink_to_fit();
    }
    if (!Flush()) return Finish(stopOutcome_);
    return Finish(found_ ? Outcome::Solved : Outcome::NoSolution);
}

Result Search::RunByRounds() {
    if (auto done = Begin()) return *done;

    std::uint32_t layerBegin = 0;
    layerEnd_ = 1;
    while (layerBegin < layerEnd_) {
        for (std::uint32_t i = layerBegin; i < layerEnd_; ++i) {
            Expand(i);
            ++progress_.explored;
            if (stop_) return Finish(stopOutcome_);
            if (progress_.explored % kCheckEvery == 0 && OutOfTime()) {
                // The time is up or a stop was asked for; the position still
                // waiting for its look-up is stored first.
                const Outcome why = stopOutcome_;
                return Finish(Flush() ? why : stopOutcome_);
            }
        }
        if (!Flush()) return Finish(stopOutcome_);
        if (found_) return Finish(Outcome::Solved);
        layerBegin = layerEnd_;
        layerEnd_ = store_.Size();
        ++progress_.depth;
    }
    return Finish(Outcome::NoSolution);
}

}  // namespace

const char* OutcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Solved: return "solved";
    case Outcome::NoSolution: return "unsolvable";
    case Outcome::StateLimit: return "state-limit";
    case Outcome::TimeLimit: return "time-limit";
    case Outcome::Unencodable: return "too-complex";
    case Outcome::Cancelled: return "cancelled";
    }
    return "?";
}

std::uint64_t DefaultMaxStates(std::size_t keyBytes, std::uint64_t memoryBudget) {
    const std::uint64_t budget = memoryBudget ? memoryBudget : kMemoryBudget;
    return std::min<std::uint64_t>(StateStore::kMaxCapacity, budget / StateStore::BytesPerState(keyBytes));
}

Result Solve(const Board& start, const PlayState& startPlay, const Limits& limits, const ProgressFn& progress,
             std::stop_token stop) {
    Search search(start, startPlay, limits, progress, std::move(stop), true);
    return search.Run();
}

Result SolveBreadthFirst(const Board& start, const PlayState& startPlay, const Limits& limits,
                         const ProgressFn& progress, std::stop_token stop) {
    Search search(start, startPlay, limits, progress, std::move(stop), false);
    return search.Run();
}

}  // namespace sortwhirl::solver
