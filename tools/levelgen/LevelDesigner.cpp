#include "LevelDesigner.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <stdexcept>

#include "Calibration.h"
#include "Ids.h"
#include "Playtest.h"
#include "Specials.h"

namespace levelgen {
namespace {

uint64_t SeedFor(int level, uint64_t attempt) { return uint64_t(level) * 1000003ull + attempt * 7919ull; }

bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// Shapes early levels are built from; the rest join as the game goes on.
const std::vector<Shape>& ShapePool(int level) {
    static const std::vector<Shape> early = {Shape::Block, Shape::Pyramid, Shape::Diamond, Shape::Heart,
                                             Shape::Wave,  Shape::Disc,    Shape::Funnel};
    static std::vector<Shape> all = [] {
        std::vector<Shape> v;
        for (int i = 0; i < int(Shape::Count); ++i) v.push_back(Shape(i));
        return v;
    }();
    return level <= 10 ? early : all;
}

Shape BaseShape(int level) {
    Rng r(uint64_t(level) * 2654435761ull + 17);
    return r.Pick(ShapePool(level));
}

}  // namespace

bool Blocks(int typeID) {
    using namespace ids;
    if (typeID == METAL || typeID == SPIKE || typeID == DEATH) return true;
    if (IsCannonID(typeID) || IsBumperID(typeID)) return true;
    // Chains hold until their lock pops.
    if (IsChainID(typeID)) return true;
    return false;
}

std::vector<int> ReachDepth(const Grid& grid) {
    // 0-1 search from the open space under the grid: empty cells cost nothing, a bubble that a
    // throw can take away costs one, blockers cannot be passed.
    std::vector<int> depth(size_t(grid.rows() * Grid::COLUMNS), -1);
    std::deque<CellPos> queue;
    auto idx = [](CellPos p) { return size_t(p.y * Grid::COLUMNS + p.x); };
    auto cost = [&](CellPos p) { return grid.at(p).used ? 1 : 0; };
    for (int x = 0; x < Grid::COLUMNS; ++x) {
        CellPos p{x, 0};
        if (!grid.Valid(p) || (grid.at(p).used && Blocks(grid.at(p).typeID))) continue;
        depth[idx(p)] = cost(p);
        if (cost(p) == 0) queue.push_front(p);
        else queue.push_back(p);
    }
    while (!queue.empty()) {
        CellPos c = queue.front();
        queue.pop_front();
        for (CellPos n : grid.Neighbours(c)) {
            if (grid.at(n).used && Blocks(grid.at(n).typeID)) continue;
            int d = depth[idx(c)] + cost(n);
            if (depth[idx(n)] >= 0 && depth[idx(n)] <= d) continue;
            depth[idx(n)] = d;
            if (cost(n) == 0) queue.push_front(n);
            else queue.push_back(n);
        }
    }
    return depth;
}

LevelDesigner::LevelDesigner(int level) : level_(level), rng_(SeedFor(level, 0)) {}

bool LevelDesigner::Has(Feature f) const { return std::find(plan_.kinds.begin(), plan_.kinds.end(), f) != plan_.kinds.end(); }

LevelData LevelDesigner::Build() {
    std::string why;
    for (attempt_ = 0; attempt_ < 200; ++attempt_) {
        rng_ = Rng(SeedFor(level_, attempt_));
        plan_ = LevelPlan{};
        data_ = LevelData{};
        kitCells_.clear();
        usedRandomSlots_.clear();
        Plan();
        if (!BuildGrid()) continue;
        Colour();
        AddRandomIdentifiers();
        Specials::Place(*this);
        if (!ChooseKits()) continue;
        ChooseForcedBubbles();
        FillTables();
        SetMovesAndStars();
        if (Validate(why)) return ToData();
    }
    throw std::runtime_error("level " + std::to_string(level_) + " could not be built: " + why);
}

void LevelDesigner::Plan() {
    plan_.level = level_;
    plan_.world = WorldOf(level_);
    plan_.stage = StageOf(level_);
    double global = double(level_ - 1) / double(LEVEL_COUNT - 1);
    double saw = double(plan_.stage - 1) / double(STAGES_PER_WORLD - 1);
    plan_.difficulty = std::clamp(0.6 * global + 0.4 * saw, 0.0, 1.0);
    PlanKinds();
    PlanLanterns();
    // Levels the bot could not win often enough at any move count get a gentler layout: fewer
    // rows, smaller kit count, kits nearer the open space, bigger clusters (fewer colours too, in
    // PlanColours). The kinds and lanterns stay as planned, so the lessons keep their schedule.
    static constexpr double EASE_FACTOR[] = {1.0, 0.6, 0.35, 0.15};
    int ease = CalibrationFor(level_).ease;
    plan_.difficulty *= EASE_FACTOR[std::clamp(ease, 0, 3)];
    // Levels the bot still won too often with the fewest bubbles a level gets go the other way:
    // more rows, deeper kits, smaller clusters (and more colours, in PlanColours).
    if (ease < 0) plan_.difficulty += (1.0 - plan_.difficulty) * (ease == -1 ? 0.6 : 1.0);
    PlanColours();
    PlanShape();
    // Introductions are gentler than the levels around them.
    for (const Introduction& in : INTRODUCTIONS)
        if (in.level == level_) plan_.difficulty *= 0.6;
    int kits = 1 + int(std::round(plan_.difficulty * 3.5 + global * 1.5)) + rng_.Range(0, 1);
    if (level_ <= 2) kits = level_;
    plan_.kits = std::clamp(kits, 1, 6);
}

void LevelDesigner::PlanLanterns() {
    enum { R = 0, B = 1, G = 2, Y = 3 };
    bool* on = plan_.lantern;
    auto avail = [&](int l) {
        static constexpr Feature f[] = {Feature::RedLantern, Feature::BlueLantern, Feature::GreenLantern,
                                        Feature::YellowLantern};
        return Available(f[l], level_);
    };
    switch (level_) {  // the levels whose tutorials name their lanterns
        case 5: case 6: case 7: on[R] = true; break;
        case 8: on[G] = true; break;
        case 10: on[R] = on[G] = true; break;
        case 15: on[B] = true; break;
        case 17: on[R] = on[G] = on[B] = true; break;
        case 18: on[Y] = true; break;
        case 20: on[R] = on[G] = on[B] = on[Y] = true; break;
        default: {
            bool any = false;
            for (int l = 0; l < LANTERN_COUNT; ++l) {
                on[l] = avail(l) && rng_.Chance(level_ < 21 ? 0.6 : 0.5);
                any = any || on[l];
            }
            // Levels that need lanterns: the one that reminds of them, and the kinds that use them.
            bool needs = level_ == 61 || Has(Feature::LanternFill) || Has(Feature::LanternDrain);
            if (!any && avail(R) && (needs || rng_.Chance(0.85))) {
                static constexpr int order[] = {R, G, B, Y};
                int l = order[rng_.Range(0, 3)];
                while (!avail(l)) l = order[rng_.Range(0, 1)];
                on[l] = true;
            }
            if (level_ == 61) {
                on[R] = true;
                on[G] = true;
            }
        }
    }
    // A lantern fills a share of its capacity for every group of its colour popped.
    double base = 0.32 - 0.14 * plan_.difficulty;
    for (int l = 0; l < LANTERN_COUNT; ++l) {
        if (!on[l]) continue;
        double f = base + (rng_.Unit() - 0.5) * 0.08;
        if (level_ <= 20) f = std::max(f, 0.25);
        plan_.fill[l] = float(std::round(std::clamp(f, 0.1, 0.5) * 100.0) / 100.0);
    }
}

void LevelDesigner::PlanColours() {
    int count;
    if (level_ <= 4) count = 3;
    else if (level_ <= 20) count = rng_.Chance(0.3 + 0.03 * (level_ - 5)) ? 4 : 3;
    else count = (plan_.stage <= 2 && rng_.Chance(0.3)) ? 3 : 4;
    int ease = CalibrationFor(level_).ease;
    if (ease >= 2) count = 3;
    if (ease < 0) count = 4;
    std::vector<int>& c = plan_.colours;
    for (int l = 0; l < LANTERN_COUNT; ++l)
        if (plan_.lantern[l]) c.push_back(LANTERN_COLOUR[l]);
    std::vector<int> rest = {0, 1, 2, 3};
    rng_.Shuffle(rest);
    for (int x : rest)
        if (int(c.size()) < count && !Contains(c, x)) c.push_back(x);
    if (Available(Feature::ExtraColours, level_)) {
        int extra = level_ == FirstLevel(Feature::ExtraColours) ? 2 : rng_.Range(0, 2);
        if (ease >= 3 && level_ != FirstLevel(Feature::ExtraColours)) extra = 0;
        if (ease <= -2) extra = 2;
        if (extra >= 1) c.push_back(rng_.Chance(0.5) || extra == 2 ? ids::PURPLE : ids::PINK);
        if (extra == 2) c.push_back(ids::PINK);
    }
    std::sort(c.begin(), c.end());
}

void LevelDesigner::PlanKinds() {
    // Board kinds in the order they arrive.
    static constexpr Feature board[] = {Feature::FireBubble, Feature::VineBubble, Feature::Metal,     Feature::WaterBubble,
                                        Feature::SunBubble,  Feature::Frozen,     Feature::Spike,     Feature::Bumper,
                                        Feature::Question,   Feature::Lock,       Feature::Zaviruz,   Feature::Plus,
                                        Feature::Death,      Feature::LanternFill, Feature::Cloud,    Feature::Smoke,
                                        Feature::Cannon,     Feature::Gift,       Feature::LanternDrain};
    std::vector<Feature> avail;
    Feature newest = Feature::Count;
    for (Feature f : board)
        if (Available(f, level_)) {
            avail.push_back(f);
            newest = f;
        }
    // A level that teaches something keeps the board to that lesson: its own kind alone, or
    // no special kind at all when the lesson is a lantern, a booster or the new colours.
    bool lesson = false;
    for (const Introduction& in : INTRODUCTIONS) lesson = lesson || in.level == level_;
    if (lesson) {
        for (Feature f : avail)
            if (FirstLevel(f) == level_) plan_.kinds = {f};
        return;
    }
    if (avail.empty()) return;
    int world = WorldOf(level_);
    int maxKinds = world <= 2 ? 1 : world <= 10 ? 2 : 3;
    int count = rng_.Range(world <= 2 ? 0 : 1, maxKinds);
    // The kind introduced last comes back often in the levels right after it.
    if (newest != Feature::Count && level_ - FirstLevel(newest) < 10 && rng_.Chance(0.75))
        plan_.kinds.push_back(newest);
    // Power bubbles are old friends: they turn up in any level now and then.
    std::vector<Feature> powers;
    for (Feature f : {Feature::FireBubble, Feature::VineBubble, Feature::WaterBubble, Feature::SunBubble})
        if (Available(f, level_)) powers.push_back(f);
    if (!powers.empty() && rng_.Chance(0.3)) {
        Feature f = rng_.Pick(powers);
        if (!Has(f)) plan_.kinds.push_back(f);
    }
    for (int guard = 0; int(plan_.kinds.size()) < count && guard < 20; ++guard) {
        // Now and then newer kinds are favoured; otherwise every kind met so far is as likely.
        int i = rng_.Range(0, int(avail.size()) - 1);
        if (rng_.Chance(0.3)) i = std::max(i, rng_.Range(0, int(avail.size()) - 1));
        if (!Has(avail[size_t(i)])) plan_.kinds.push_back(avail[size_t(i)]);
    }
}

void LevelDesigner::PlanShape() {
    Shape s = BaseShape(level_);
    if (level_ > 1 && s == BaseShape(level_ - 1)) s = ShapePool(level_)[(size_t(s) + 1) % ShapePool(level_).size()];
    if (level_ == 1) s = Shape::Block;
    if (level_ == FirstLevel(Feature::WallBounce)) s = Shape::Columns;
    plan_.shape = s;
    int maxRows = plan_.world == 1 ? 9 : plan_.world == 2 ? 11 : 17;
    int rows = 5 + int(std::round(plan_.difficulty * 8)) + rng_.Range(0, 1) * 2;
    if (level_ <= 3) rows = 5;
    if (s == Shape::Letters) {
        // One letter is drawn large and needs fifteen rows; two letters need nine.
        do plan_.word = PickWord(rng_);
        while (plan_.word.size() == 1 && maxRows < 15);
        rows = std::max(rows, plan_.word.size() == 1 ? 15 : 9);
    }
    if (s == Shape::Ring || s == Shape::Heart || s == Shape::Cross || s == Shape::Arrow) rows = std::max(rows, 9);
    // The dragon egg clears nine rows: give its lesson enough of them.
    if (level_ == FirstLevel(Feature::DragonEggBooster)) rows = std::max(rows, 13);
    rows = std::clamp(rows, 5, maxRows);
    if (rows % 2 == 0) ++rows;  // odd row count: the top row is even
    plan_.rows = rows;
}

bool LevelDesigner::BuildGrid() {
    Grid shape(plan_.rows);
    DrawShape(plan_.shape, shape, rng_, plan_.word);
    HangFromTop(shape, 3);
    // Past the first world many shapes hang from a full bar, so they cannot be cut loose at once.
    if (level_ > 10 && rng_.Chance(0.25 + 0.5 * plan_.difficulty)) {
        int bar = plan_.difficulty > 0.5 ? 2 : 1;
        for (int y = shape.top(); y > shape.top() - bar; --y)
            for (int x = 0; x < Grid::COLUMNS; ++x)
                if (shape.Valid(x, y)) shape.at(x, y).used = true;
    }
    int minCells = level_ <= 3 ? 18 : 26;
    if (shape.CountUsed() < minCells) {
        shape = Grid(plan_.rows);
        DrawShape(Shape::Block, shape, rng_, "");
    }
    int extra = Has(Feature::Cloud) ? 6 : 0;
    grid_ = Grid(plan_.rows + extra);
    for (CellPos p : shape.UsedCells()) grid_.at(p.x, p.y + extra).used = true;
    if (extra > 0) AddCloudIslands(extra);
    return grid_.CountUsed() >= minCells;
}

void LevelDesigner::AddCloudIslands(int extraRows) {
    // Islands float under the main shape, each held by one cloud in its middle. One cloud per
    // island and none touching the main shape: a cloud that reaches another anchor counts as
    // alone and bursts at the first drop check.
    int islands = rng_.Range(1, 3);
    std::vector<int> columns = {2, 6, 9};
    if (islands == 1) columns = {rng_.Range(3, 8)};
    if (islands == 2) columns = {rng_.Range(2, 3), rng_.Range(7, 8)};
    for (int cx : columns) {
        int cy = rng_.Range(2, extraRows - 3);
        if (!grid_.Valid(cx, cy)) cx = std::min(cx, 10);
        std::vector<CellPos> cells = {{cx, cy}};
        for (CellPos n : grid_.Neighbours({cx, cy})) cells.push_back(n);
        if (rng_.Chance(0.6))
            for (CellPos n : grid_.Neighbours({cx, cy - 1}))
                if (n.y < cy) cells.push_back(n);
        for (CellPos p : cells) {
            grid_.at(p).used = true;
            grid_.at(p).typeID = 0;
        }
        grid_.at(cx, cy).typeID = ids::CLOUD;
    }
    // Take away island cells that touch the shape above (the islands stand apart by their columns;
    // the level check refuses any that still meet).
    for (int guard = 0; guard < 8; ++guard) {
        bool changed = false;
        for (CellPos p : grid_.UsedCells()) {
            if (p.y >= extraRows) continue;
            for (CellPos n : grid_.Neighbours(p))
                if (grid_.at(n).used && n.y >= extraRows) {
                    grid_.at(p).used = false;
                    grid_.at(p).typeID = 0;
                    changed = true;
                    break;
                }
        }
        if (!changed) break;
    }
}

void LevelDesigner::Colour() {
    std::vector<CellPos> cells;
    for (CellPos p : grid_.UsedCells())
        if (grid_.at(p).typeID != ids::CLOUD) cells.push_back(p);
    for (CellPos p : cells) grid_.at(p).typeID = -1;
    const std::vector<int>& pal = plan_.colours;
    int pattern = rng_.Range(0, 9);
    if (level_ <= 3) pattern = 0;
    if (pattern == 7 || pattern == 8) {  // horizontal bands
        int band = rng_.Range(1, 2), offset = rng_.Range(0, int(pal.size()) - 1);
        for (CellPos p : cells) {
            int b = (grid_.top() - p.y) / band;
            grid_.at(p).typeID = pal[size_t(b + offset) % pal.size()];
        }
    } else if (pattern == 9) {  // vertical bands
        int width = rng_.Range(2, 3), offset = rng_.Range(0, int(pal.size()) - 1);
        for (CellPos p : cells) {
            int b = int(Grid::CentreX(p.x, p.y)) / width;
            grid_.at(p).typeID = pal[size_t(b + offset) % pal.size()];
        }
    }
    if (pattern >= 7) {  // a sprinkle of other colours so the bands are not trivial
        for (CellPos p : cells)
            if (rng_.Chance(0.08 + 0.1 * plan_.difficulty)) grid_.at(p).typeID = LevelColour();
        return;
    }
    // Clusters: small groups of one colour, bigger in easy levels.
    int minSize = plan_.difficulty < 0.3 ? 3 : 2;
    int maxSize = plan_.difficulty < 0.3 ? 6 : plan_.difficulty < 0.7 ? 4 : 3;
    rng_.Shuffle(cells);
    for (CellPos start : cells) {
        if (grid_.at(start).typeID != -1) continue;
        std::vector<int> nearby;
        for (CellPos n : grid_.Neighbours(start))
            if (grid_.at(n).used && grid_.at(n).typeID >= 0) nearby.push_back(grid_.at(n).typeID);
        int colour = LevelColour();
        for (int tries = 0; tries < 4 && Contains(nearby, colour); ++tries) colour = LevelColour();
        int size = rng_.Range(minSize, maxSize);
        std::vector<CellPos> group = {start};
        grid_.at(start).typeID = colour;
        for (size_t i = 0; i < group.size() && int(group.size()) < size; ++i) {
            std::vector<CellPos> next = grid_.Neighbours(group[i]);
            rng_.Shuffle(next);
            for (CellPos n : next)
                if (int(group.size()) < size && grid_.at(n).used && grid_.at(n).typeID == -1) {
                    grid_.at(n).typeID = colour;
                    group.push_back(n);
                }
        }
    }
}

void LevelDesigner::AddRandomIdentifiers() {
    // Random-colour list 0 is the whole palette; the others are pairs and triples of it.
    data_.randomLists.assign(ids::RANDOM_RANGE.size(), plan_.colours);
    for (size_t i = 1; i < data_.randomLists.size(); ++i) {
        std::vector<int> pick = plan_.colours;
        rng_.Shuffle(pick);
        pick.resize(size_t(rng_.Range(2, std::max(2, int(pick.size()) - 1))));
        std::sort(pick.begin(), pick.end());
        data_.randomLists[i] = pick;
    }
    if (level_ <= 4) return;
    double share = 0.04 + 0.16 * rng_.Unit() * (0.4 + plan_.difficulty);
    int slots = rng_.Range(1, 3);
    std::vector<CellPos> cells;
    for (CellPos p : grid_.UsedCells())
        if (ids::IsNormalID(grid_.at(p).typeID)) cells.push_back(p);
    int target = int(cells.size() * share);
    rng_.Shuffle(cells);
    int done = 0;
    for (CellPos p : cells) {
        if (done >= target) break;
        if (!ids::IsNormalID(grid_.at(p).typeID)) continue;
        int slot = rng_.Range(0, slots - 1);
        int id = ids::RANDOM_RANGE[size_t(slot)];
        if (!Contains(usedRandomSlots_, slot)) usedRandomSlots_.push_back(slot);
        // A random bubble and one neighbour share an identifier: each still draws on its own.
        grid_.at(p).typeID = id;
        ++done;
        for (CellPos n : grid_.Neighbours(p))
            if (done < target && ids::IsNormalID(grid_.at(n).typeID) && rng_.Chance(0.4)) {
                grid_.at(n).typeID = id;
                ++done;
                break;
            }
    }
}

bool LevelDesigner::ChooseKits() {
    // Harder levels try several kit placements and keep the one the test player needs the most
    // throws for, among those it always wins.
    int variants = 1 + int(std::round(plan_.difficulty * 4));
    int wanted = plan_.kits;
    Grid bare = grid_;
    Grid bestGrid = grid_;
    std::vector<CellPos> bestKits;
    int bestWins = -1;
    double bestAverage = 0;
    int bestMost = 0;
    for (int v = 0; v < variants; ++v) {
        grid_ = bare;
        kitCells_.clear();
        plan_.kits = wanted;
        if (!PlaceKits()) continue;
        data_.moves = 90;
        LevelData trial = ToData();
        int wins = 0, most = 0;
        double sum = 0;
        for (int run = 0; run < 4; ++run) {
            PlayResult r = Playtest(trial, uint64_t(level_) * 7919 + uint64_t(v) * 31 + uint64_t(run));
            wins += r.won ? 1 : 0;
            sum += r.throws;
            most = std::max(most, r.throws);
        }
        if (wins > bestWins || (wins == bestWins && sum / 4 > bestAverage)) {
            bestWins = wins;
            bestAverage = sum / 4;
            bestMost = most;
            bestGrid = grid_;
            bestKits = kitCells_;
        }
    }
    if (bestKits.empty()) return false;
    grid_ = bestGrid;
    kitCells_ = bestKits;
    plan_.kits = int(kitCells_.size());
    testThrows_ = bestAverage;
    testMostThrows_ = bestMost;
    return true;
}

bool LevelDesigner::PlaceKits() {
    std::vector<int> depth = ReachDepth(grid_);
    // Keep kits two cells clear of death bubbles: a throw that frees a kit must not have to land
    // beside one.
    auto isDeathNear = [&](CellPos p) {
        for (CellPos n : grid_.Neighbours(p)) {
            if (grid_.at(n).used && grid_.at(n).typeID == ids::DEATH) return true;
            for (CellPos m : grid_.Neighbours(n))
                if (grid_.at(m).used && grid_.at(m).typeID == ids::DEATH) return true;
        }
        return false;
    };
    std::vector<CellPos> cand;
    int deepest = 0;
    for (CellPos p : grid_.UsedCells()) {
        const Cell& c = grid_.at(p);
        int d = depth[size_t(p.y * Grid::COLUMNS + p.x)];
        if (d < 1 || c.subType != ids::SUB_NONE || isDeathNear(p)) continue;
        if (!ids::IsNormalID(c.typeID) && ids::RandomIndex(c.typeID) < 0) continue;
        cand.push_back(p);
        deepest = std::max(deepest, d);
    }
    if (int(cand.size()) < plan_.kits) return false;
    // Harder levels hide kits deeper in the grid.
    int maxDepth = std::max(1, int(std::round(1 + plan_.difficulty * 6)));
    int minDepth = plan_.difficulty > 0.6 ? 2 : 1;
    std::vector<CellPos> pool;
    for (CellPos p : cand) {
        int d = depth[size_t(p.y * Grid::COLUMNS + p.x)];
        if (d >= std::min(minDepth, deepest) && d <= maxDepth) pool.push_back(p);
    }
    if (int(pool.size()) < plan_.kits) pool = cand;
    rng_.Shuffle(pool);
    // Spread kits out: no two side by side.
    for (CellPos p : pool) {
        if (int(kitCells_.size()) >= plan_.kits) break;
        bool near = false;
        for (CellPos k : kitCells_)
            for (CellPos n : grid_.Neighbours(k)) near = near || n == p;
        if (near) continue;
        grid_.at(p).subType = ids::SUB_KIT;
        kitCells_.push_back(p);
    }
    if (kitCells_.empty()) return false;
    plan_.kits = int(kitCells_.size());
    return true;
}

void LevelDesigner::ChooseForcedBubbles() {
    // The first bubble makes a match with a bubble on the lower edge when it can.
    std::vector<int> useful;
    std::vector<int> depth = ReachDepth(grid_);
    for (CellPos p : grid_.UsedCells()) {
        int id = grid_.at(p).typeID;
        if (!ids::IsNormalID(id) || depth[size_t(p.y * Grid::COLUMNS + p.x)] != 1) continue;
        for (CellPos n : grid_.Neighbours(p))
            if (grid_.at(n).used && grid_.at(n).typeID == id) useful.push_back(id);
    }
    int first = useful.empty() ? plan_.colours[0] : rng_.Pick(useful);
    int second = LevelColour();
    for (int l = 0; l < LANTERN_COUNT; ++l)  // lantern lessons start by filling their lantern
        if (plan_.lantern[l] && Contains(useful, LANTERN_COLOUR[l]) && (level_ == 5 || level_ == 8 || level_ == 15 || level_ == 18))
            first = LANTERN_COLOUR[l];
    if (level_ == FirstLevel(Feature::Swap)) {
        // The swap lesson: the loaded bubble is the wrong one, the waiting one fits.
        second = first;
        for (int c : plan_.colours)
            if (!Contains(useful, c)) first = c;
        if (first == second) first = plan_.colours[(std::find(plan_.colours.begin(), plan_.colours.end(), second) - plan_.colours.begin() + 1) % plan_.colours.size()];
    }
    data_.forcedFirst = first;
    data_.forcedSecond = second;
}

void LevelDesigner::FillTables() {
    for (int l = 0; l < LANTERN_COUNT; ++l) {
        float f = plan_.lantern[l] ? plan_.fill[l] : 0.0f;
        switch (l) {
            case 0: data_.bombFill = f; break;
            case 1: data_.horzFill = f; break;
            case 2: data_.snakeFill = f; break;
            case 3: data_.fireFill = f; break;
        }
    }
    // Gifts: section 65 deals powers, 66 plus overlays, 67 lantern fills, 68 plain colours (and,
    // late in the game, a Zaviruz now and then). None deals a kit: the kit target is counted
    // when the level loads.
    auto colourEntries = [&](int overlay, const std::vector<int>& colours) {
        std::string s;
        for (int c : colours) {
            if (!s.empty()) s += ',';
            s += std::to_string(overlay);
            s += '|';
            s += std::to_string(c);
            s += "|1";
        }
        return s;
    };
    std::string powers;
    for (int p : {ids::FIRE, ids::WATER, ids::VINE, ids::SUN}) {
        bool ok = (p == ids::FIRE && Available(Feature::FireBubble, level_)) ||
                  (p == ids::WATER && Available(Feature::WaterBubble, level_)) ||
                  (p == ids::VINE && Available(Feature::VineBubble, level_)) ||
                  (p == ids::SUN && Available(Feature::SunBubble, level_));
        if (!ok) continue;
        if (!powers.empty()) powers += ',';
        powers += std::to_string(p);
        powers += "|-1|1";
    }
    std::vector<int> lanternColours;
    for (int l = 0; l < LANTERN_COUNT; ++l)
        if (plan_.lantern[l]) lanternColours.push_back(LANTERN_COLOUR[l]);
    std::string plain = colourEntries(0, plan_.colours);
    std::string s65 = powers.empty() ? plain : powers;
    std::string s66 = Available(Feature::Plus, level_) ? colourEntries(ids::SUB_PLUS, plan_.colours) : plain;
    std::string s67 = (Available(Feature::LanternFill, level_) && !lanternColours.empty())
                          ? colourEntries(ids::SUB_LANTERN_FILL, lanternColours)
                          : plain;
    std::string s68 = plain;
    if (level_ >= 200) {
        s68 += ',';
        s68 += colourEntries(ids::SUB_ZAVIRUZ, {plan_.colours[0]});
    }
    data_.giftDatabase = s65;
    for (const std::string* section : {&s66, &s67, &s68}) {
        data_.giftDatabase += ':';
        data_.giftDatabase += *section;
    }
}

void LevelDesigner::SetMovesAndStars() {
    // Counts and stars measured with the game's own bot win over the estimate below.
    Calibration cal = CalibrationFor(level_);
    if (cal.moves > 0) {
        data_.moves = cal.moves;
        for (int i = 0; i < 3; ++i) data_.stars[i] = cal.stars[i];
        return;
    }
    int bubbles = grid_.CountUsed();
    // The test player aims perfectly and never misses a chance to cut a branch; people need more.
    // Easy levels give about three times what it needed, the hardest 1.4 times, and never fewer
    // than its longest run plus four.
    double generosity = 3.0 - 1.6 * plan_.difficulty;
    int moves = std::max(int(std::round(testThrows_ * generosity)) + 6, testMostThrows_ + 4);
    if (plan_.colours.size() > 4) moves += 2;
    // The first worlds are where people learn to aim: at least 21 bubbles in world 1, 18 up to
    // world 5, 15 later.
    int least = plan_.world == 1 ? 21 : plan_.world <= 5 ? 18 : 15;
    data_.moves = std::clamp(moves, least, 90);
    // A won level pays 500 a kit, drops every bubble left (40-100 points each, by the streak) and
    // pays 500 for every bubble still in the reserve: the stars ask for bubbles saved. Two stars
    // for keeping about a third of the test player's spare bubbles, three for about two thirds.
    auto round50 = [](double v) { return int(std::round(v / 50.0)) * 50; };
    int spare = std::max(2, data_.moves - int(std::round(testThrows_)));
    data_.stars[0] = round50(plan_.kits * 500 + bubbles * 40);
    data_.stars[1] = round50(plan_.kits * 500 + bubbles * 50) + 500 * std::max(1, int(std::round(0.35 * spare)));
    data_.stars[2] = round50(plan_.kits * 500 + bubbles * 60) + 500 * std::max(2, int(std::round(0.65 * spare)));
}

bool LevelDesigner::Validate(std::string& why) const {
    if (grid_.top() % 2 != 0) return why = "top row is odd", false;
    bool topUsed = false;
    for (int x = 0; x < Grid::COLUMNS; ++x) topUsed = topUsed || grid_.Used(x, grid_.top());
    if (!topUsed) return why = "nothing in the top row", false;
    std::vector<bool> hanging = grid_.Hanging();
    for (CellPos p : grid_.UsedCells())
        if (!hanging[size_t(p.y * Grid::COLUMNS + p.x)]) return why = "a bubble hangs from nothing", false;
    if (kitCells_.empty()) return why = "no kit", false;
    std::vector<int> depth = ReachDepth(grid_);
    for (CellPos k : kitCells_)
        if (depth[size_t(k.y * Grid::COLUMNS + k.x)] < 1) return why = "a kit cannot be reached", false;
    // Every cloud anchors an island of its own.
    for (CellPos p : grid_.UsedCells()) {
        if (grid_.at(p).typeID != ids::CLOUD) continue;
        std::vector<CellPos> seen = {p};
        for (size_t i = 0; i < seen.size(); ++i)
            for (CellPos n : grid_.Neighbours(seen[i]))
                if (grid_.at(n).used && std::find(seen.begin(), seen.end(), n) == seen.end()) seen.push_back(n);
        int clouds = 0;
        for (CellPos s : seen) {
            if (s.y == grid_.top()) return why = "a cloud's island reaches the top row", false;
            clouds += grid_.at(s).typeID == ids::CLOUD ? 1 : 0;
        }
        if (clouds != 1 || seen.size() < 3) return why = "a cloud without an island of its own", false;
    }
    if (!Specials::Check(*this, why)) return false;
    return true;
}

LevelData LevelDesigner::ToData() const {
    LevelData d = data_;
    d.number = level_;
    for (CellPos p : grid_.UsedCells()) {
        const Cell& c = grid_.at(p);
        d.bubbles.push_back({p.x, p.y, c.typeID, c.subType, c.dataValue});
    }
    return d;
}

}  // namespace levelgen
