// The exciters' phasors at a point: their sum against the point observer's
// own value, their order and the group rule, and the turning with time.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "model/BeobachterPunkt.h"
#include "model/ErregerAufLinie.h"
#include "model/ErregerLinie.h"
#include "model/ErregerNEck.h"
#include "model/ErregerPunkt.h"
#include "model/ErregerStrecke.h"
#include "model/Konfiguration.h"
#include "model/PhasorDiagram.h"
#include "platform/AutoResetEvent.h"

namespace ond {
namespace {

using Scene = std::vector<std::unique_ptr<Erreger>>;

Konfiguration0D PointConfig(ScenePoint p, float wavelength, bool damped)
{
    Konfiguration0D k;
    k.wavelength = wavelength;
    k.damping = damped ? 1 : 0;
    k.invalid = 0;
    k.x = p.x;
    k.y = p.y;
    return k;
}

template <class... E>
Scene Make(std::unique_ptr<E>... e)
{
    Scene s;
    (s.push_back(std::move(e)), ...);
    return s;
}

// The diagram of a scene at p, built as the point view builds it.
PhasorDiagram DiagramOf(Scene& scene, const Konfiguration0D& config)
{
    PhasorDiagram d;
    for (auto& e : scene)
        d.Add(*e, config, {config.x, config.y}, false);
    return d;
}

TEST(PhasorDiagramTest, ArrowsAddUpToTheObserversValue)
{
    struct Case {
        const char* name;
        std::function<Scene()> scene;
    };
    const Case cases[] = {
        {"two points", [] {
             return Make(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{0, 0}),
                         std::make_unique<ErregerPunkt>(0, 0.7f, 1.3f, ScenePoint{0.4f, 0.1f}));
         }},
        {"point at the observer", [] { return Make(std::make_unique<ErregerPunkt>(0, 2.0f, 0.5f, ScenePoint{0.3f, 0.2f})); }},
        {"line", [] { return Make(std::make_unique<ErregerLinie>(0, 1.5f, 0.2f, ScenePoint{-1, -1}, ScenePoint{1, -0.5f})); }},
        {"segments", [] {
             return Make(std::make_unique<ErregerStrecke>(0, 1.0f, 0.0f, ScenePoint{-0.5f, 0.6f}, ScenePoint{0.2f, 0.9f}),
                         std::make_unique<ErregerStrecke>(0, 1.0f, 0.4f, ScenePoint{0.5f, -0.3f}, ScenePoint{0.9f, 0.0f}, 1),
                         std::make_unique<ErregerStrecke>(0, 0.5f, 0.0f, ScenePoint{-0.2f, -0.2f}, ScenePoint{-0.2f, -0.2f}));
         }},
        {"chain of 5 and of 20", [] {
             return Make(std::make_unique<ErregerAufLinie>(0, 1.0f, 0.0f, ScenePoint{-0.5f, 0}, ScenePoint{0.5f, 0}, 5),
                         std::make_unique<ErregerAufLinie>(0, 0.3f, 2.0f, ScenePoint{-0.5f, 0.8f}, ScenePoint{0.5f, 0.8f}, 20));
         }},
        {"n-gons of 6 and of 30", [] {
             return Make(std::make_unique<ErregerNEck>(0, 1.0f, 0.0f, ScenePoint{0, 0}, ScenePoint{0.25f, 0}, 6),
                         std::make_unique<ErregerNEck>(0, 0.2f, 1.0f, ScenePoint{-0.3f, 0.1f}, ScenePoint{-0.3f, 0.5f}, 30));
         }},
        {"every kind", [] {
             return Make(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{0.8f, -0.6f}),
                         std::make_unique<ErregerLinie>(0, 1.0f, 0.0f, ScenePoint{0, 1}, ScenePoint{1, 1.2f}),
                         std::make_unique<ErregerStrecke>(0, 1.0f, 3.0f, ScenePoint{-1, 0}, ScenePoint{-0.7f, 0.4f}),
                         std::make_unique<ErregerAufLinie>(0, 1.0f, 0.0f, ScenePoint{0, -1}, ScenePoint{1, -1}, 12),
                         std::make_unique<ErregerNEck>(0, 1.0f, 0.5f, ScenePoint{0.2f, 0.2f}, ScenePoint{0.2f, 0.35f}, 13));
         }},
    };
    const ScenePoint at{0.3f, 0.2f};
    for (const Case& c : cases) {
        for (bool damped : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (damped ? ", damped" : ", undamped"));
            Scene scene = c.scene();
            const Konfiguration0D config = PointConfig(at, 0.05f, damped);
            Phasor observed;
            AutoResetEvent interrupt;
            for (auto& e : scene)
                BeobachterPunkt(at).AccumulateField(*e, &observed, config, interrupt);

            const PhasorDiagram d = DiagramOf(scene, config);
            ASSERT_GT(d.MagnitudeSum(), 0.0);
            const double tolerance = 1e-5 * d.MagnitudeSum();
            const Phasor sum = d.Sum();
            EXPECT_NEAR(sum.re, observed.re, tolerance);
            EXPECT_NEAR(sum.im, observed.im, tolerance);
            EXPECT_EQ(d.ExciterCount(), static_cast<std::int32_t>(scene.size()));
        }
    }
}

// The scale is Σ|A| over the arrows: undamped point sources have |A| =
// amplitude wherever the point lies, a group shown as one arrow counts with
// the length of its sum.
TEST(PhasorDiagramTest, ScaleIsTheSumOfTheArrowsLengths)
{
    Scene scene = Make(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{0, 0}),
                       std::make_unique<ErregerAufLinie>(0, 0.5f, 0.0f, ScenePoint{0, 1}, ScenePoint{1, 1}, 20),
                       std::make_unique<ErregerPunkt>(0, 2.0f, 0.0f, ScenePoint{3, 0}));
    const Konfiguration0D config = PointConfig({0.37f, -0.21f}, 0.05f, false);
    const PhasorDiagram d = DiagramOf(scene, config);
    ASSERT_EQ(d.Arrows().size(), 3u) << "a group of 20 is one arrow";
    const Phasor g = d.Arrows()[1].value;
    EXPECT_NEAR(d.MagnitudeSum(), 1.0 + std::hypot(g.re, g.im) + 2.0, 1e-5);
    EXPECT_LT(std::hypot(g.re, g.im), 20 * 0.5 - 1.0) << "the members do not all agree in phase here";
}

// Arrows follow the scene order; a group of at most 12 members shows each
// member (in member order, with the group's position), a larger one its sum.
TEST(PhasorDiagramTest, SceneOrderAndTheGroupRule)
{
    const ScenePoint at{0.1f, 0.6f};
    const Konfiguration0D config = PointConfig(at, 0.05f, false);
    for (const std::int32_t members : {12, 13}) {
        SCOPED_TRACE(members);
        auto chain = std::make_unique<ErregerAufLinie>(0, 1.0f, 0.0f, ScenePoint{-1, 0}, ScenePoint{1, 0}, members);
        Erreger& group = *chain;
        Scene scene = Make(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{0, 0}), std::move(chain),
                           std::make_unique<ErregerLinie>(0, 1.0f, 0.0f, ScenePoint{0, -1}, ScenePoint{1, -1}));
        const PhasorDiagram d = DiagramOf(scene, config);
        const auto arrows = d.Arrows();
        const bool split = members <= PhasorDiagram::kMembersShown;
        ASSERT_EQ(arrows.size(), split ? 2u + members : 3u);
        EXPECT_EQ(arrows.front().exciter, 0);
        EXPECT_EQ(arrows.back().exciter, 2);

        // The group's arrows against its own members, measured alone.
        std::vector<Phasor> own;
        Beobachter::AppendReferenceContributions(group, config, at, own);
        ASSERT_EQ(own.size(), static_cast<std::size_t>(members));
        if (split) {
            for (std::int32_t i = 0; i < members; ++i) {
                EXPECT_EQ(arrows[1 + i].exciter, 1);
                EXPECT_EQ(arrows[1 + i].member, i);
                EXPECT_FLOAT_EQ(arrows[1 + i].value.re, own[i].re);
                EXPECT_FLOAT_EQ(arrows[1 + i].value.im, own[i].im);
            }
        } else {
            double re = 0, im = 0;
            for (const Phasor& p : own) {
                re += p.re;
                im += p.im;
            }
            EXPECT_EQ(arrows[1].member, -1);
            EXPECT_NEAR(arrows[1].value.re, re, 1e-5);
            EXPECT_NEAR(arrows[1].value.im, im, 1e-5);
        }
    }
}

// A drag replaces only the moving exciters' arrows, which stay last; when it
// ends they join the scene and a new drag leaves them alone.
TEST(PhasorDiagramTest, MovingExcitersComeLastAndJoinTheScene)
{
    const Konfiguration0D config = PointConfig({0, 0}, 0.05f, false);
    ErregerPunkt a(0, 1.0f, 0.0f, {0.1f, 0});
    ErregerPunkt b(0, 2.0f, 0.0f, {0.2f, 0});
    ErregerPunkt c(0, 3.0f, 0.0f, {0.3f, 0});
    PhasorDiagram d;
    d.Add(a, config, {0, 0}, false);
    d.Add(b, config, {0, 0}, true);
    d.ClearMoving();
    d.Add(c, config, {0, 0}, true);
    ASSERT_EQ(d.Arrows().size(), 2u);
    EXPECT_EQ(d.Arrows()[1].exciter, 1);
    EXPECT_NEAR(d.MagnitudeSum(), 4.0, 1e-5);
    d.CommitMoving();
    d.ClearMoving();
    d.Add(b, config, {0, 0}, true);
    ASSERT_EQ(d.Arrows().size(), 3u);
    EXPECT_EQ(d.Arrows()[2].exciter, 2);
    EXPECT_NEAR(d.MagnitudeSum(), 6.0, 1e-5);
    d.Clear();
    EXPECT_TRUE(d.Arrows().empty());
    EXPECT_EQ(d.MagnitudeSum(), 0.0);
}

// The diagram turns as e^(−it): a quarter turn later a phasor of phase φ has
// phase φ − π/2, and its height is the state sin(φ − t)·|a|.
TEST(PhasorDiagramTest, TurnsWithTime)
{
    const Phasor a{0.6f, 0.8f}; // |a| = 1, φ = atan2(0.8, 0.6)
    const double phi = std::atan2(0.8, 0.6);
    for (const float t : {0.0f, kHalfPi, 2.5f}) {
        const Phasor r = PhasorDiagram::Rotated(a, t);
        EXPECT_NEAR(r.re, std::cos(phi - t), 1e-6) << t;
        EXPECT_NEAR(r.im, std::sin(phi - t), 1e-6) << t;
    }
    const Phasor quarter = PhasorDiagram::Rotated(a, kHalfPi);
    EXPECT_NEAR(quarter.re, 0.8f, 1e-6);
    EXPECT_NEAR(quarter.im, -0.6f, 1e-6);
}

} // namespace
} // namespace ond
