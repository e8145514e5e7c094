/*
 * Checks how a pet's demon stage decides its materials, sky, light, body parts and theme music. A
 * table of expected looks drives the checks: a test puts the pet into a stage, either by calling
 * the pet directly or through the saved record, and expectForm compares the scene with the
 * matching row. The later tests follow whole changes, from the eating clip to the burst and revive
 * or to the angel form. PetFixture supplies the scene, so each test calls load before it touches
 * the pet.
 */
#include "pet/PetFixture.h"

#include "platform/render/RenderSettings.h"

namespace pettest {
namespace {

// Expected look for one stage. The order of parts has to match kPartNames, because expectForm
// reads both with the same index.
struct FormRow {
    int stage;
    bool demon; // demon materials, sky and red light
    // Horn0, Horn1, DemonWings, DemonAura, AngelAura, AngelWings
    std::array<bool, 6> parts;
};

// Rows run from stage -1 to 4 without gaps, so the row for a stage sits at index stage + 1:
// kForms[0] is stage -1 and kForms[4] is stage 3. Tests that pick a row by index depend on this
// order.
const FormRow kForms[] = {
    {-1, false, {false, false, false, false, true, true}},
    {0, false, {false, false, false, false, false, false}},
    {1, true, {false, false, false, false, false, false}},
    {2, true, {true, false, false, false, false, false}},
    {3, true, {true, false, true, false, false, false}},
    {4, true, {true, true, true, true, false, false}},
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter of a
// failing test, so it has to stay in the namespace of FormRow.
void PrintTo(const FormRow& row, std::ostream* os) { *os << "stage " << row.stage; }

const char* const kPartNames[] = {"Pet/Horn0",     "Pet/Horn1",     "Pet/DemonWings",
                                  "Pet/DemonAura", "Pet/AngelAura", "Pet/AngelWings"};

class FormsTest : public PetFixture {
protected:
    // Compares materials by address, so an equal but separate material would fail. The trace adds
    // the stage to each failure, which matters because several tests share this helper.
    void expectForm(const FormRow& row) {
        SCOPED_TRACE("stage " + std::to_string(row.stage));
        EXPECT_EQ(materialOf("Pet/Model/Head"), (row.demon ? demonHead : normalHead).get());
        for (const char* piece : {"Pet/Model/Body", "Pet/Model/Tail"})
            EXPECT_EQ(materialOf(piece), (row.demon ? demon : normal).get()) << piece;
        EXPECT_EQ(RenderSettings::skybox(), row.demon ? demonSky : normalSky);
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_EQ(shown(kPartNames[i]), row.parts[i]) << kPartNames[i];
        EXPECT_EQ(light->color, row.demon ? Color(1, 0, 0, 1) : Color(1, 1, 1, 1));
    }
};

class FormRowTest : public FormsTest, public ::testing::WithParamInterface<FormRow> {};

// The flag is raised by hand before the call, so finding it false afterwards shows that
// SetDemonStage itself cleared it.
TEST_P(FormRowTest, SetDemonStageShowsTheRowAndEndsTheChange) {
    load();
    step();
    CharacterScript::isTransforming = true;
    pet->SetDemonStage(GetParam().stage);
    expectForm(GetParam());
    EXPECT_FALSE(CharacterScript::isTransforming);
    EXPECT_EQ(animator->currentStateName(), "1_ldle_Animation");
}

TEST_P(FormRowTest, TheFirstFrameShowsTheSavedForm) {
    // Has to come before load, which is when the save file is read.
    saveRecord([](UserData& d) { d.demonStage = GetParam().stage; });
    load();
    step();
    expectForm(GetParam());
}

// GoogleTest allows only letters, digits and underscores in these names, so the minus sign of
// stage -1 rules out the plain number and that row is called "angel".
INSTANTIATE_TEST_SUITE_P(Stages, FormRowTest, ::testing::ValuesIn(kForms), [](const auto& info) {
    return info.param.stage < 0 ? std::string("angel") : "stage" + std::to_string(info.param.stage);
});

// Stage 4 comes first because its row shows all four demon parts, which gives stage 0 something to
// hide.
TEST_F(FormsTest, NormalAfterTheLastDemonStageHidesEveryPart) {
    load();
    step();
    pet->SetDemonStage(4);
    pet->SetDemonStage(0);
    expectForm(kForms[1]);
}

// Stage 7 has no row. The look of stage 3, which is row 4, must survive the call while the
// transforming flag still drops.
TEST_F(FormsTest, AStageOutsideTheTableChangesNoLookButEndsTheChange) {
    load();
    step();
    pet->SetDemonStage(3);
    CharacterScript::isTransforming = true;
    pet->SetDemonStage(7);
    expectForm(kForms[4]);
    EXPECT_FALSE(CharacterScript::isTransforming);
}

TEST_F(FormsTest, SetMaterialLeavesTheEyeTheHeadAndTheFirstTwoPiecesAlone) {
    load();
    step();
    const auto paint = std::make_shared<Material>("paint");
    pet->setMaterial(paint);
    for (const char* piece : {"Pet/Model/Body", "Pet/Model/Tail"})
        EXPECT_EQ(materialOf(piece), paint.get());
    for (const char* piece : {"Pet/Model/Armature", "Pet/Model/Shadow", "Pet/Model/Eye"})
        EXPECT_EQ(materialOf(piece), ownLook.get()) << piece;
    EXPECT_EQ(materialOf("Pet/Model/Head"), normalHead.get()); // only SetDemonStage dresses the head
}

struct ThemeCase {
    int stage;
    bool demonTheme;
    bool angelTheme;
};

TEST_F(FormsTest, TheFirstFramePlaysTheThemeOfTheForm) {
    const ThemeCase cases[] = {{0, false, false}, {2, true, false}, {-1, false, true}};
    // Gives the loop a live record to write to, since record() dereferences UserData::Instance.
    load();
    for (const ThemeCase& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        // The home scene loads anew; the record and the sound registry live on.
        record().demonStage = c.stage;
        load();
        // Both themes sound from before; the first frame keeps only the form's own.
        AudioManager::Instance->Play("themeDemon", true, 0.1f);
        AudioManager::Instance->Play("themeAngel", true, 0.1f);
        step();
        EXPECT_EQ(soundPlaying("themeDemon"), c.demonTheme);
        EXPECT_EQ(soundPlaying("themeAngel"), c.angelTheme);
    }
}

TEST_F(FormsTest, ADemonChangeBurstsThePetUntilARevivePaysOut) {
    load();
    step();
    record().demonStage = 2; // the drink raised the stage
    pet->transformDemon();
    EXPECT_TRUE(CharacterScript::isTransforming);
    EXPECT_TRUE(pet->isCharacterBusy());
    EXPECT_EQ(animator->currentStateName(), "Eat_To_Transform_Animation");
    EXPECT_TRUE(shown("Pet/SleepEye1"));
    // Long enough for the half-second clip to reach its TransformDemon event, yet short enough
    // that the flying pieces, whose waitTime is 1 second, are still there to be counted.
    step(40);
    EXPECT_FALSE(shown("Pet/Model"));
    EXPECT_TRUE(shown("RevivePanel"));
    // The two inactive templates remain children of the burst object, so 20 new pieces make 22.
    EXPECT_EQ(burst->childCount(), 2u + 20u);
    EXPECT_TRUE(soundPlaying("Death"));
    EXPECT_TRUE(CharacterScript::isTransforming);

    // No rewarded ad: the pet stays burst and the panel stays up.
    ads->rewardReady = false;
    pet->ReviveButton->onClick.invoke();
    EXPECT_FALSE(shown("Pet/Model"));
    EXPECT_TRUE(shown("RevivePanel"));

    ads->rewardReady = true;
    pet->ReviveButton->onClick.invoke();
    EXPECT_FALSE(shown("Pet/Model")); // nothing until the reward is granted
    // The test plays the ad network's part here: pressing the button alone must not bring the pet
    // back.
    ads->onRewardSuccess();
    EXPECT_TRUE(shown("Pet/Model"));
    EXPECT_FALSE(shown("RevivePanel"));
    EXPECT_FALSE(CharacterScript::isTransforming);
    expectForm(kForms[3]);
    EXPECT_EQ(animator->currentStateName(), "1_ldle_Animation");
}

TEST_F(FormsTest, AnAngelChangeShowsTheNewFormAtTheEndOfItsClip) {
    load();
    step();
    // Takes out what was reported so far, so that the search below looks at the events of
    // transformAngel.
    AnalyticsClient::takeRecentEvents();
    record().demonStage = -1;
    pet->transformAngel();
    EXPECT_TRUE(CharacterScript::isTransforming);
    const auto events = AnalyticsClient::takeRecentEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "Transform_Good"), events.end());
    step(40);
    EXPECT_FALSE(CharacterScript::isTransforming);
    EXPECT_TRUE(shown("Pet/Model"));
    EXPECT_FALSE(shown("RevivePanel"));
    // Just the two templates: an angel change throws no pieces.
    EXPECT_EQ(burst->childCount(), 2u);
    expectForm(kForms[0]);
}

} // namespace
} // namespace pettest
