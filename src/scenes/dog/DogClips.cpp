/*
 * Writes the pet's animations as code: each function fills a DogClipMaker with timed poses and
 * named events, and share() turns the result into a read-only clip. Poses are mostly copies of a
 * base pose with a few joints changed, and loops over beats work out the key times. Looping clips
 * begin and end on the same pose so the wrap does not show. One-shot clips raise an event at their
 * last instant to tell the game that the move is over. all() collects the clips by name and
 * addTo() turns that list into animator states.
 */
#include "scenes/dog/DogClips.h"

#include "platform/animation/Animator.h"
#include "scenes/dog/DogPose.h"

#include <cmath>

using platform::KeyInterpolation;
using platform::Vec3;

namespace {

// Given to keys that belong to shakes, jolts and full turns, where easing at each key would soften
// the hit or make the turn stutter.
constexpr KeyInterpolation kLinear = KeyInterpolation::Linear;

// Raised with "false" at the end of the dances and lifts. Events are matched by this text, so the
// receiver's name has to change along with it.
const char* const kEndMove = "setIsMoving";

// Takes the finished clip out of the maker, so it has to be the last use of that maker. The clip
// is const because several animators may hold the same one.
DogClips::Clip share(DogClipMaker& maker) {
    return std::make_shared<const platform::AnimationClip>(maker.take());
}

// --- idles ---------------------------------------------------------------------------------------

DogClips::Clip idle(const char* name, float tilt, float wag) {
    // The tempo is fixed: the tail swings from -wag to wag and back twice in 3 seconds. The
    // parameters change only how far the head and tail go, not how fast.
    DogClipMaker m(name, 3.0f, true);
    DogPose rest;
    DogPose in = rest;
    in.bodyScale = Vec3(1.02f, 0.985f, 1.02f);
    in.head = Vec3(2.0f, 0.0f, -tilt);
    in.tail = Vec3(0.0f, 0.0f, wag);
    in.rightArm.z = -3.0f;
    in.leftArm.z = 3.0f;
    DogPose out = rest;
    out.head = Vec3(-1.0f, 0.0f, tilt);
    out.tail = Vec3(0.0f, 0.0f, -wag);
    DogPose back = rest;
    back.tail = Vec3(0.0f, 0.0f, wag);
    back.head = Vec3(0.0f, 0.0f, -tilt * 0.5f);
    // Set after the other poses were copied from rest. They have tails of their own, so this
    // touches just the first and last keys, which must match for the loop to close.
    rest.tail = Vec3(0.0f, 0.0f, -wag);
    m.key(0.0f, rest).key(0.75f, in).key(1.5f, out).key(2.25f, back).key(3.0f, rest);
    return share(m);
}

DogClips::Clip eat() {
    DogClipMaker m("4_Eat_Animation", 2.4f, false);
    DogPose rest;
    m.key(0.0f, rest);
    // Paws up to the mouth and a munch on every beat, tail going fast.
    for (int i = 0; i < 5; ++i) {
        // Munches start at 0.2, 0.6, 1.0, 1.4 and 1.8, with the head up 0.2 later. The last one
        // ends at 2.0, which leaves 0.4 seconds to lower the paws.
        const float t = 0.2f + 0.4f * static_cast<float>(i);
        DogPose down = rest;
        down.armsForward(70.0f).armsOut(-12.0f);
        down.head = Vec3(-16.0f, 0.0f, i % 2 == 0 ? 5.0f : -5.0f);
        down.bodyScale = Vec3(1.03f, 0.97f, 1.03f);
        down.tail = Vec3(0.0f, 0.0f, 28.0f);
        DogPose up = down;
        up.head = Vec3(-4.0f, 0.0f, 0.0f);
        up.bodyScale = Vec3(1.0f);
        up.tail = Vec3(0.0f, 0.0f, -28.0f);
        m.key(t, down).key(t + 0.2f, up);
    }
    // The event shares the time of the final key, so what follows the meal does not cut into it.
    m.key(2.4f, rest).event(2.4f, "showAdAfterEat");
    return share(m);
}

DogClips::Clip sleepLying() {
    // Curled up on its side, breathing slowly.
    DogClipMaker m("5_Sleep_Animation_1", 3.2f, true);
    DogPose lie;
    lie.rootPosition = Vec3(2.05f, 0.62f, 0.3f);
    // The roll of 84 degrees lays the whole pet on its side, and rootPosition shifts it to suit.
    // The two belong together: changing the angle alone would leave the body floating or sunk into
    // what it lies on.
    lie.rootRotation = Vec3(0.0f, 0.0f, 84.0f);
    lie.rightLeg = Vec3(55.0f, 0.0f, 0.0f);
    lie.leftLeg = Vec3(70.0f, 0.0f, 8.0f);
    lie.rightArm = Vec3(45.0f, 0.0f, 0.0f);
    lie.leftArm = Vec3(60.0f, 0.0f, 10.0f);
    lie.head = Vec3(4.0f, 0.0f, -10.0f);
    lie.tail = Vec3(40.0f, 0.0f, 0.0f);
    lie.shadow = 0.0f;
    DogPose breathe = lie;
    breathe.bodyScale = Vec3(1.06f, 1.0f, 1.06f);
    breathe.head = Vec3(1.0f, 0.0f, -8.0f);
    m.key(0.0f, lie).key(1.6f, breathe).key(3.2f, lie);
    return share(m);
}

DogClips::Clip sleepSitting() {
    // Dozing off sitting up: the head sinks, jerks up, sinks again.
    DogClipMaker m("6_Sleep_Animation_2", 4.0f, true);
    DogPose sit;
    sit.sit(0.72f);
    sit.body = Vec3(8.0f, 0.0f, 0.0f);
    sit.rightArm = Vec3(20.0f, 0.0f, -8.0f);
    sit.leftArm = Vec3(20.0f, 0.0f, 8.0f);
    sit.head = Vec3(-18.0f, 0.0f, 6.0f);
    DogPose deeper = sit;
    deeper.head = Vec3(-30.0f, 0.0f, 10.0f);
    deeper.bodyScale = Vec3(1.05f, 0.98f, 1.05f);
    deeper.body = Vec3(2.0f, 0.0f, 0.0f);
    DogPose startle = sit;
    startle.head = Vec3(-6.0f, 0.0f, -2.0f);
    // The head sinks to -30 over 1.7 seconds, then jerks up to -6 in just 0.3. The same pose at
    // 2.6 and 4.0 holds the pet still before the loop starts over.
    m.key(0.0f, sit).key(1.7f, deeper).key(2.0f, startle, kLinear).key(2.6f, sit).key(4.0f, sit);
    return share(m);
}

// --- toilet ------------------------------------------------------------------------------------

DogClips::Clip toilet() {
    DogClipMaker m("9_Wc_Animation", 4.0f, false);
    DogPose seat;
    seat.sit(0.0f);
    // Seated on the ring, turned from the bowl's axis to face the viewer, a little forward.
    seat.rootPosition = Vec3(0.0f, 0.1f, -0.25f);
    // The seat offset and turn are set after sit(), so they have the final word on the root. The
    // later poses are copies of seat and keep both.
    seat.rootRotation.y = 70.0f;
    seat.shadow = 0.0f;
    seat.armsForward(45.0f);
    m.key(0.0f, seat);
    // Straining: squeezed and shaking.
    for (int i = 0; i < 8; ++i) {
        DogPose push = seat;
        push.bodyScale = Vec3(1.06f, 0.94f, 1.06f);
        push.head = Vec3(-12.0f, 0.0f, 0.0f);
        push.body = Vec3(0.0f, 0.0f, i % 2 == 0 ? 3.0f : -3.0f);
        // Added to the seat's offset rather than assigned, so the shaking stays centred on the
        // ring. The eight pushes run from 0.5 to 0.5 + 0.12 * 7 = 1.34.
        push.rootPosition.x += i % 2 == 0 ? 0.03f : -0.03f;
        m.key(0.5f + 0.12f * static_cast<float>(i), push, kLinear);
    }
    DogPose relief = seat;
    relief.head = Vec3(14.0f, 0.0f, 0.0f);
    relief.body = Vec3(6.0f, 0.0f, 0.0f);
    relief.tail = Vec3(0.0f, 0.0f, 25.0f);
    // The sound comes in the gap after the last push and 0.1 before the relief pose is reached.
    m.event(1.5f, "playSoundWhenWC").key(1.6f, relief);
    DogPose swayL = seat;
    swayL.head = Vec3(4.0f, 0.0f, 8.0f);
    swayL.tail = Vec3(0.0f, 0.0f, -25.0f);
    DogPose swayR = seat;
    swayR.head = Vec3(4.0f, 0.0f, -8.0f);
    swayR.tail = Vec3(0.0f, 0.0f, 25.0f);
    // The clip ends seated, not standing; getting the pet off the seat is left to whatever handles
    // finishToilet.
    m.key(2.2f, swayL).key(2.8f, swayR).key(3.4f, swayL).key(4.0f, seat).event(4.0f, "finishToilet");
    return share(m);
}

// --- dances ------------------------------------------------------------------------------------

DogClips::Clip sway() {
    // Arms up, waving from side to side with little steps.
    DogClipMaker m("Dance_Animation", 4.0f, false);
    DogPose rest;
    m.key(0.0f, rest);
    for (int beat = 0; beat < 7; ++beat) {
        // The sign flips on each beat and mirrors the whole pose. Beats fall from 0.35 to 0.35 +
        // 0.5 * 6 = 3.35, leaving 0.65 seconds to come back to rest.
        const float s = beat % 2 == 0 ? 1.0f : -1.0f;
        DogPose p;
        p.armsOut(155.0f);
        // Both arms get the same signed angle on top of armsOut(), so the raised pair leans to one
        // side together instead of opening or closing.
        p.rightArm.z += 20.0f * s;
        p.leftArm.z += 20.0f * s;
        p.body = Vec3(0.0f, 0.0f, 12.0f * s);
        p.head = Vec3(0.0f, 0.0f, -10.0f * s);
        p.rootPosition = Vec3(-0.25f * s, 0.0f, 0.0f);
        (s > 0.0f ? p.leftLeg : p.rightLeg).x = 30.0f;
        p.tail.z = 30.0f * s;
        m.key(0.35f + 0.5f * static_cast<float>(beat), p);
    }
    m.key(4.0f, rest).event(4.0f, kEndMove, "false");
    return share(m);
}

DogClips::Clip spinHop() {
    // Two hops, each with a full turn, arms flung out.
    DogClipMaker m("Dance_Animation_0", 3.8f, false);
    DogPose rest;
    m.key(0.0f, rest);
    for (int hop = 0; hop < 2; ++hop) {
        // The hops start at 0.2 and 1.8. Each one takes 1.5 seconds up to its flourish, so the
        // first ends at 1.7, just before the second crouch; a longer hop would put the keys out of
        // order.
        const float t0 = 0.2f + 1.6f * static_cast<float>(hop);
        DogPose crouch;
        crouch.rootPosition.y = -0.15f;
        crouch.rootScale = Vec3(1.08f, 0.9f, 1.08f);
        crouch.armsOut(30.0f);
        m.key(t0, crouch);
        for (int q = 1; q <= 4; ++q) {
            DogPose air;
            air.armsOut(85.0f);
            // The turn is keyed in quarters, 90 to 360, because a single key at 360 faces the same
            // way as 0 and could show no turn at all.
            air.rootRotation.y = 90.0f * static_cast<float>(q);
            // Half a sine wave gives the arc: about 0.54 at the first quarter, 0.75 at the top,
            // 0.54 again, then 0.05 just above the floor.
            air.rootPosition.y = 0.7f * std::sin(3.14159f * static_cast<float>(q) / 4.0f) + 0.05f;
            air.rootScale = Vec3(0.96f, 1.06f, 0.96f);
            air.rightLeg.x = 20.0f;
            air.leftLeg.x = -15.0f;
            air.tail.z = 30.0f;
            m.key(t0 + 0.25f + 0.22f * static_cast<float>(q), air, kLinear);
        }
        DogPose land;
        land.rootPosition.y = -0.12f;
        land.rootScale = Vec3(1.1f, 0.9f, 1.1f);
        land.armsOut(40.0f);
        // Holds the angle of the last quarter, so the pet does not turn while it touches down.
        land.rootRotation.y = 360.0f;
        m.key(t0 + 1.25f, land);
        DogPose ta = rest;
        ta.armsOut(120.0f);
        ta.head.z = hop == 0 ? 10.0f : -10.0f;
        m.key(t0 + 1.5f, ta);
    }
    m.key(3.8f, rest).event(3.8f, kEndMove, "false");
    return share(m);
}

DogClips::Clip twist() {
    // The twist: hips and shoulders turning against each other, arms pumping.
    DogClipMaker m("Dance_Animation_1", 4.0f, false);
    DogPose rest;
    m.key(0.0f, rest);
    for (int beat = 0; beat < 14; ++beat) {
        const float s = beat % 2 == 0 ? 1.0f : -1.0f;
        DogPose p;
        // The dip deepens over four beats, -0.18, -0.20, -0.22 and -0.24, then starts again from
        // the top.
        p.rootPosition.y = -0.18f - 0.02f * static_cast<float>(beat % 4);
        p.rootRotation.y = 14.0f * s;
        // The shoulders go to -28 while the hips go to 20 on the same beat; the opposite signs
        // make the twist, and with equal signs the pet would merely turn.
        p.body = Vec3(0.0f, -28.0f * s, 0.0f);
        p.hip = Vec3(0.0f, 20.0f * s, 0.0f);
        p.rightArm = Vec3(s > 0.0f ? 75.0f : 25.0f, 0.0f, -30.0f);
        p.leftArm = Vec3(s > 0.0f ? 25.0f : 75.0f, 0.0f, 30.0f);
        p.rightLeg = Vec3(12.0f, 18.0f * s, 0.0f);
        p.leftLeg = Vec3(12.0f, 18.0f * s, 0.0f);
        p.head = Vec3(-4.0f, 16.0f * s, 0.0f);
        p.tail.z = 30.0f * s;
        m.key(0.25f + 0.26f * static_cast<float>(beat), p);
    }
    m.key(4.0f, rest).event(4.0f, kEndMove, "false");
    return share(m);
}

DogClips::Clip disco() {
    // Pointing up to the sky and down across the floor, hips swaying.
    DogClipMaker m("Dance_Animation_2", 4.2f, false);
    DogPose rest;
    m.key(0.0f, rest);
    for (int beat = 0; beat < 8; ++beat) {
        const bool up = beat % 2 == 0;
        // Integer division splits the eight beats in two halves: beats 0 to 3 give 1 and beats 4
        // to 7 give -1.
        const float side = beat / 4 == 0 ? 1.0f : -1.0f; // the right arm points first, then the left
        DogPose p;
        // References into this beat's pose, so the lines below are written once for either side.
        // With side 1 the right arm goes to z -150 when up and 30 when down; with side -1 the left
        // arm gets 150 and -30.
        Vec3& arm = side > 0.0f ? p.rightArm : p.leftArm;
        Vec3& other = side > 0.0f ? p.leftArm : p.rightArm;
        arm = up ? Vec3(20.0f, 0.0f, -side * 150.0f) : Vec3(50.0f, 0.0f, side * 30.0f);
        other = Vec3(0.0f, 0.0f, side * 25.0f);
        p.rootPosition.x = (up ? -0.3f : 0.3f) * side;
        p.hip = Vec3(0.0f, 0.0f, (up ? 10.0f : -10.0f) * side);
        p.body = Vec3(0.0f, 0.0f, (up ? 8.0f : -6.0f) * side);
        p.head = up ? Vec3(12.0f, -side * 12.0f, 0.0f) : Vec3(-16.0f, side * 12.0f, 0.0f);
        (up ? p.leftLeg : p.rightLeg).z = up ? 14.0f : -14.0f;
        p.tail.z = up ? 25.0f : -25.0f;
        m.key(0.3f + 0.48f * static_cast<float>(beat), p);
    }
    m.key(4.2f, rest).event(4.2f, kEndMove, "false");
    return share(m);
}

DogClips::Clip jumpingJacks() {
    DogClipMaker m("10_Dance_Animation", 4.0f, false);
    DogPose rest;
    m.key(0.0f, rest);
    for (int jack = 0; jack < 8; ++jack) {
        // Jacks open every 0.45 seconds and shut 0.22 later, about halfway. The last one opens at
        // 3.35 and shuts at 3.57, clear of the final rest key.
        const float t = 0.2f + 0.45f * static_cast<float>(jack);
        DogPose open;
        open.armsOut(168.0f);
        open.rightLeg.z = -22.0f;
        open.leftLeg.z = 22.0f;
        // The pet is in the air while open and slightly squashed below floor level while shut,
        // which makes the spread read as a jump.
        open.rootPosition.y = 0.38f;
        open.head.x = 6.0f;
        open.tail.z = 25.0f;
        DogPose shut;
        shut.armsOut(8.0f);
        shut.rootPosition.y = -0.05f;
        shut.rootScale = Vec3(1.05f, 0.95f, 1.05f);
        shut.tail.z = -25.0f;
        m.key(t, open).key(t + 0.22f, shut);
    }
    m.key(4.0f, rest).event(4.0f, kEndMove, "false");
    return share(m);
}

DogClips::Clip headBang() {
    // Air guitar: a fast nod, strumming, shuffling from side to side.
    DogClipMaker m("11_Dance_Animation_1", 4.0f, false);
    DogPose rest;
    m.key(0.0f, rest);
    for (int beat = 0; beat < 16; ++beat) {
        const bool down = beat % 2 == 0;
        DogPose p;
        p.rightArm = Vec3(down ? 80.0f : 55.0f, 0.0f, down ? 18.0f : 4.0f);
        p.leftArm = Vec3(95.0f, -20.0f, 42.0f);
        p.head = Vec3(down ? -26.0f : 10.0f, 0.0f, 0.0f);
        p.body = Vec3(down ? -10.0f : 2.0f, 0.0f, 0.0f);
        // One full slide takes 8 beats, so the 16 beats go to each side twice. Beat 2 stands at
        // 0.55, beat 4 is back near 0 and beat 6 is at -0.55.
        const float slide = std::sin(3.14159f * static_cast<float>(beat) / 4.0f);
        p.rootPosition = Vec3(0.55f * slide, down ? -0.1f : 0.0f, 0.0f);
        p.rightLeg.x = slide > 0.0f ? 20.0f : 0.0f;
        p.leftLeg.x = slide > 0.0f ? 0.0f : 20.0f;
        p.tail.z = down ? 35.0f : -35.0f;
        m.key(0.2f + 0.23f * static_cast<float>(beat), p, kLinear);
    }
    m.key(4.0f, rest).event(4.0f, kEndMove, "false");
    return share(m);
}

// --- lifts -------------------------------------------------------------------------------------

DogClips::Clip curls() {
    // Curls, one arm after the other; then both weights overhead, and one comes down on the head.
    DogClipMaker m("Lift_Animation", 5.4f, false);
    DogPose rest;
    rest.armsForward(10.0f);
    m.key(0.0f, rest);
    for (int rep = 0; rep < 4; ++rep) {
        const bool right = rep % 2 == 0;
        DogPose p = rest;
        (right ? p.rightArm : p.leftArm).x = 135.0f;
        p.body = Vec3(4.0f, 0.0f, right ? 4.0f : -4.0f);
        p.head = Vec3(-6.0f, right ? -14.0f : 14.0f, 0.0f);
        p.bodyScale = Vec3(1.02f, 0.99f, 1.02f);
        // The lifts peak at 0.4, 1.2, 2.0 and 2.8, and each arm is down again 0.4 later. The last
        // one is down at 3.2, before both weights go overhead at 3.6.
        const float t = 0.4f + 0.8f * static_cast<float>(rep);
        m.key(t, p).key(t + 0.4f, rest);
    }
    DogPose overhead;
    overhead.armsOut(172.0f);
    overhead.head.x = 14.0f;
    overhead.rootScale = Vec3(0.97f, 1.04f, 0.97f);
    DogPose wobble = overhead;
    wobble.rightArm.z += 14.0f;
    wobble.leftArm.z += 14.0f;
    wobble.body.z = 6.0f;
    DogPose bonk;
    // Only the right arm drops, to -150, while the left keeps the overhead 172; that lopsided pose
    // is the weight landing on the head.
    bonk.rightArm = Vec3(0.0f, 0.0f, -150.0f);
    bonk.leftArm = Vec3(0.0f, 0.0f, 172.0f);
    bonk.head = Vec3(-22.0f, 0.0f, 10.0f);
    bonk.rootScale = Vec3(1.08f, 0.9f, 1.08f);
    m.key(3.6f, overhead).key(3.9f, wobble).key(4.1f, overhead).key(4.3f, bonk, kLinear);
    // The sound sits on the very time of the bonk key. Move both together, or the hit will be
    // heard before or after it is seen.
    m.event(4.3f, "playSoundWhenHitByLift");
    // Seeing stars.
    for (int i = 0; i < 4; ++i) {
        DogPose dizzy = rest;
        dizzy.head = Vec3(-6.0f, i % 2 == 0 ? 12.0f : -12.0f, i % 2 == 0 ? -12.0f : 12.0f);
        dizzy.body.z = i % 2 == 0 ? 5.0f : -5.0f;
        // Four swings from 4.5 to 5.1, with turn and tilt in opposite directions, so the head
        // rolls instead of just shaking.
        m.key(4.5f + 0.2f * static_cast<float>(i), dizzy);
    }
    m.key(5.4f, rest).event(5.4f, kEndMove, "false");
    return share(m);
}

DogClips::Clip squatPress() {
    // Squat and press three times; then the weights drop on a foot and the dog hops about.
    DogClipMaker m("Lift_Animation_0", 5.4f, false);
    DogPose rest;
    rest.armsForward(10.0f);
    m.key(0.0f, rest);
    for (int rep = 0; rep < 3; ++rep) {
        // The reps start at 0.2, 1.3 and 2.4, with the squat 0.4 in and the press 0.9 in. The last
        // press is at 3.3, which leaves 0.4 seconds before the drop.
        const float t = 0.2f + 1.1f * static_cast<float>(rep);
        DogPose squat;
        squat.rightLeg = Vec3(55.0f, 0.0f, -10.0f);
        squat.leftLeg = Vec3(55.0f, 0.0f, 10.0f);
        // The lowered root goes with the bent legs; changing one without the other lifts the feet
        // off the floor or pushes them through it.
        squat.rootPosition = Vec3(0.0f, -0.42f, 0.22f);
        squat.body.x = -12.0f;
        squat.rightArm = Vec3(0.0f, 0.0f, -120.0f);
        squat.leftArm = Vec3(0.0f, 0.0f, 120.0f);
        DogPose press;
        press.armsOut(174.0f);
        press.head.x = 10.0f;
        press.rootScale = Vec3(0.97f, 1.04f, 0.97f);
        m.key(t + 0.4f, squat).key(t + 0.9f, press);
    }
    DogPose drop = rest;
    drop.armsForward(-10.0f);
    drop.head = Vec3(-25.0f, 0.0f, 0.0f);
    m.key(3.7f, drop, kLinear).event(3.75f, "playSoundWhenHitByLift");
    for (int hop = 0; hop < 4; ++hop) {
        DogPose ow;
        ow.leftLeg = Vec3(75.0f, 0.0f, 10.0f);
        ow.armsForward(70.0f);
        ow.armsOut(-15.0f);
        ow.head = Vec3(18.0f, 0.0f, hop % 2 == 0 ? 10.0f : -10.0f);
        // Heights alternate between 0.35 and 0.05, so the four keys make two real hops, with a
        // landing on the other side after each.
        ow.rootPosition = Vec3(hop % 2 == 0 ? -0.15f : 0.15f, hop % 2 == 0 ? 0.35f : 0.05f, 0.0f);
        ow.tail.z = hop % 2 == 0 ? 30.0f : -30.0f;
        m.key(3.9f + 0.3f * static_cast<float>(hop), ow);
    }
    m.key(5.4f, rest).event(5.4f, kEndMove, "false");
    return share(m);
}

// --- form changes ------------------------------------------------------------------------------

DogClips::Clip toDemon() {
    // Trembling harder and harder, bones cracking, then a swell before the burst.
    DogClipMaker m("Eat_To_Transform_Animation", 3.2f, false);
    DogPose rest;
    m.key(0.0f, rest);
    for (int i = 0; i < 26; ++i) {
        const float t = 0.1f + 0.1f * static_cast<float>(i);
        // The trembling grows from 0.02 at t = 0.1 to 0.02 + 0.004 * 25 = 0.12 at t = 2.6. The
        // body swells alongside, from 1.0 to 1.15, which leads into the 1.2 of the swell pose.
        const float shake = 0.02f + 0.004f * static_cast<float>(i);
        const float s = i % 2 == 0 ? 1.0f : -1.0f;
        DogPose p;
        p.rootPosition = Vec3(shake * s, 0.0f, 0.0f);
        p.bodyScale = Vec3(1.0f + 0.006f * static_cast<float>(i));
        p.head = Vec3(-8.0f, 14.0f * s, 6.0f * s);
        p.rightArm = Vec3(30.0f, 0.0f, -40.0f - 20.0f * s);
        p.leftArm = Vec3(30.0f, 0.0f, 40.0f - 20.0f * s);
        p.tail.z = 40.0f * s;
        m.key(t, p, kLinear);
    }
    DogPose swell;
    swell.rootScale = Vec3(1.22f, 0.88f, 1.22f);
    swell.bodyScale = Vec3(1.2f);
    swell.armsOut(70.0f);
    DogPose stretch;
    stretch.rootScale = Vec3(0.85f, 1.3f, 0.85f);
    stretch.armsOut(150.0f);
    stretch.head.x = 20.0f;
    m.key(2.8f, swell).key(3.2f, stretch, kLinear);
    for (float t : {0.5f, 1.3f, 2.1f})
        m.event(t, "playSoundWhenTransforming");
    // Fires at the peak of the stretch with no return to rest, so the form changes while the pet
    // is at its most distorted.
    m.event(3.2f, "TransformDemon");
    return share(m);
}

DogClips::Clip toAngel() {
    // Floating up with a slow turn, arms spread like wings, and softly down again.
    DogClipMaker m("Eat_To_Transform_Angel_Animation", 3.2f, false);
    DogPose rest;
    m.key(0.0f, rest);
    for (int q = 1; q <= 8; ++q) {
        const float t = 0.3f * static_cast<float>(q);
        DogPose p;
        p.rootRotation.y = 45.0f * static_cast<float>(q);
        // The arc would reach the floor at 2.8, but the last key here is at 2.4. By then the full
        // turn is done and the pet is still about 0.48 up, so it sinks to the landing at 3.0
        // without turning.
        p.rootPosition.y = 1.1f * std::sin(3.14159f * t / 2.8f);
        p.armsOut(q % 2 == 0 ? 95.0f : 70.0f);
        p.rightLeg.x = 15.0f;
        p.leftLeg.x = 15.0f;
        p.head.x = 14.0f;
        p.tail.z = 20.0f;
        m.key(t, p, kLinear);
    }
    DogPose land = rest;
    land.rootRotation.y = 360.0f;
    // Unlike the demon change, the pet is back in its rest pose before the event swaps the form.
    m.key(3.0f, land).key(3.2f, rest).event(3.2f, "TransformAngel");
    return share(m);
}

// --- talk-back ---------------------------------------------------------------------------------

DogClips::Clip listening() {
    // Head cocked, a paw cupped to the ear.
    DogClipMaker m("Listening", 2.4f, true);
    DogPose p;
    p.head = Vec3(4.0f, 10.0f, 18.0f);
    p.rightArm = Vec3(30.0f, 0.0f, -150.0f);
    p.body = Vec3(0.0f, 0.0f, 5.0f);
    p.tail.z = 15.0f;
    DogPose q = p;
    q.head = Vec3(6.0f, 14.0f, 22.0f);
    q.tail.z = -15.0f;
    // The head tilts a little further and back, once in 2.4 seconds; the matching ends let it loop
    // for as long as a recording lasts.
    m.key(0.0f, p).key(1.2f, q).key(2.4f, p);
    return share(m);
}

DogClips::Clip talk() {
    // Chattering with the paws.
    DogClipMaker m("Talk", 1.2f, true);
    DogPose a;
    a.head = Vec3(8.0f, 6.0f, 0.0f);
    a.rightArm = Vec3(60.0f, 0.0f, -30.0f);
    a.leftArm = Vec3(30.0f, 0.0f, 10.0f);
    a.bodyScale = Vec3(1.0f, 1.02f, 1.0f);
    a.tail.z = 25.0f;
    DogPose b;
    b.head = Vec3(-6.0f, -6.0f, 0.0f);
    b.rightArm = Vec3(30.0f, 0.0f, -10.0f);
    b.leftArm = Vec3(60.0f, 0.0f, 30.0f);
    b.rootPosition.y = 0.06f;
    b.tail.z = -25.0f;
    // Two poses with mirrored arm lifts swap every 0.3 seconds, giving two rounds per loop.
    m.key(0.0f, a).key(0.3f, b).key(0.6f, a).key(0.9f, b).key(1.2f, a);
    return share(m);
}

} // namespace

std::vector<DogClips::Named> DogClips::all() {
    std::vector<Named> clips;
    // Each clip is listed under its own name, so the two cannot drift apart. std::move is only a
    // cast here, so name() still reads a valid clip whichever argument is evaluated first.
    const auto add = [&clips](Clip clip) { clips.emplace_back(clip->name(), std::move(clip)); };
    // This entry must stay: addTo() makes kIdle the default state and relies on finding it in the
    // list.
    add(idle(kIdle, 4.0f, 22.0f));
    add(eat());
    add(sleepLying());
    add(sleepSitting());
    add(toilet());
    add(sway());
    add(spinHop());
    add(twist());
    add(disco());
    add(jumpingJacks());
    add(headBang());
    add(curls());
    add(squatPress());
    add(toDemon());
    add(toAngel());
    add(listening());
    add(talk());
    // Calm listening pose between recordings: an idle with a slower wag.
    add(idle("StopListening", 2.0f, 12.0f));
    return clips;
}

// Animators given the same list share the clips instead of copying them, so one call to all() can
// serve several pets. The default is set last, once its state has been added.
void DogClips::addTo(platform::Animator& animator, const std::vector<Named>& clips) {
    for (const auto& [name, clip] : clips)
        animator.addState(name, clip);
    animator.setDefaultState(kIdle);
}
