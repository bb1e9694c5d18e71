/*
 * Turns a clip id into a finished mono buffer by running a small recipe of synth calls, and
 * renders looping music from a table of styles. Make creates a Synth for the clip, MakeSignal
 * picks the recipe, and the result is faded, normalized and converted. Recipes build their layers
 * separately and place them in time with MixInto, which lengthens the target when a layer runs
 * past its end. Because Make rescales the peak at the end, gains inside a recipe mainly set the
 * balance between layers. The Synth is passed by reference since noise advances its state, so
 * reordering noisy layers changes the sound.
 */
#include "content/sound/SoundBank.h"

#include "content/sound/MusicComposer.h"
#include "content/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace content::sound {

using game::eSoundClips;

namespace {

float Hz(float midi) { return Synth::NoteHz(midi); }

// A bubble rising to the surface: a sine gliding up fast.
Signal Bubble(Synth& s, float fromHz, float toHz, float seconds, float gain) {
    return s.Render({.startHz = fromHz,
                     .endHz = toHz,
                     .seconds = seconds,
                     .envelope = {0.004f, seconds, 0.f, 0.01f},
                     .gain = gain});
}

Signal Bubbles(Synth& s, int count) {
    Signal out;
    const float base[] = {340.f, 460.f, 300.f};
    for (int i = 0; i < count; ++i) {
        // Each later bubble is raised by a further 15 percent on top of its base pitch. With three
        // bubbles the starts are 340, 460 * 1.15 = 529 and 300 * 1.3 = 390 Hz, and each one glides
        // to 3.2 times its start. They begin 0.11 s apart and last 0.09 s, so they never overlap.
        float f = base[i % 3] * (1.f + 0.15f * static_cast<float>(i));
        Synth::MixInto(out, Bubble(s, f, f * 3.2f, 0.09f, 0.6f), 0.11f * static_cast<float>(i));
    }
    return out;
}

Signal Coins(Synth& s) {
    // The classic two-step chime, a fifth up, with a glassy layer and a little echo.
    Signal out = s.Render({.wave = Waveform::Square,
                           .startHz = Hz(83),
                           .seconds = 0.08f,
                           .envelope = {0.002f, 0.f, 1.f, 0.01f},
                           .gain = 0.25f});
    // The first note lasts 0.08 s and this one starts at 0.08 s, so the second step follows with
    // neither gap nor overlap. The bell below shares its pitch and start, and so blends into it.
    Synth::MixInto(out,
                   s.Render({.wave = Waveform::Square,
                             .startHz = Hz(88),
                             .seconds = 0.4f,
                             .envelope = Envelope::Pluck(0.35f),
                             .gain = 0.25f}),
                   0.08f);
    Synth::MixInto(out, s.Bell(Hz(88), 0.5f, 0.2f), 0.08f);
    // Filtering before the echo means the repeats are copies of the softened chime. They come 0.09
    // and 0.18 s later, at 0.3 and 0.3 * 0.3 = 0.09 of its level.
    Synth::LowPass(out, 7000.f);
    Synth::Echo(out, 0.09f, 0.3f, 2);
    return out;
}

// Three bells of a major chord, 0.1 s apart and each still ringing when the next one starts. The
// reverb runs last so that it covers all three, and it lengthens the clip by 0.3 s.
Signal Pearls(Synth& s) {
    Signal out = s.Bell(Hz(91), 0.6f, 0.4f);
    Synth::MixInto(out, s.Bell(Hz(96), 0.7f, 0.35f), 0.1f);
    Synth::MixInto(out, s.Bell(Hz(100), 0.6f, 0.2f), 0.2f);
    Synth::Reverb(out, 1.f, 0.3f, 0.3f);
    return out;
}

Signal Munch(Synth& s) {
    Signal out;
    for (int i = 0; i < 3; ++i) {
        Signal bite = s.Noise(0.07f, {0.003f, 0.06f, 0.f, 0.01f}, 0.7f);
        // The closing filter must run before the thump is mixed in, so that it shapes only the
        // crunch and leaves the low tone as rendered.
        Synth::LowPass(bite, 1800.f, 600.f);
        Synth::MixInto(
            bite,
            s.Render(
                {.startHz = 180.f, .endHz = 90.f, .seconds = 0.06f, .envelope = Envelope::Pluck(0.05f), .gain = 0.5f}),
            0.f);
        // Bites start every 0.14 s but last only 0.07 s; the silence between them is what makes
        // them sound like separate bites.
        Synth::MixInto(out, bite, 0.14f * static_cast<float>(i));
    }
    return out;
}

Signal Shower(Synth& s) {
    // A watering can: a steady band of hiss with droplets plinking on top.
    Signal out = s.Noise(1.3f, {0.12f, 0.f, 1.f, 0.35f}, 0.5f);
    Synth::LowPass(out, 6000.f);
    Synth::HighPass(out, 900.f);
    for (int i = 0; i < 7; ++i) {
        // Stepping by 5 modulo 7 visits 0, 5, 3, 1, 6, 4, 2, so each of the seven pitches is used
        // once in a scattered order: 900, 1750, 1410, 1070 Hz and so on. The last droplet starts
        // at 1.0 s, well inside the 1.3 s of hiss.
        float f = 900.f + 170.f * static_cast<float>((i * 5) % 7);
        Synth::MixInto(out, Bubble(s, f, f * 1.8f, 0.05f, 0.25f), 0.1f + 0.15f * static_cast<float>(i));
    }
    return out;
}

// A quick fall in pitch with a very short click on its front. EvoStepTap layers it under its bell,
// and MakeSignal falls back to it, so a change here is heard in those places too.
Signal Pop(Synth& s) {
    Signal out = s.Render(
        {.startHz = 900.f, .endHz = 280.f, .seconds = 0.08f, .envelope = Envelope::Pluck(0.07f), .gain = 0.7f});
    Signal click = s.Noise(0.012f, Envelope::Pluck(0.01f), 0.5f);
    // Keeps the click clear of the tone, which starts at 900 Hz and falls from there.
    Synth::HighPass(click, 2000.f);
    Synth::MixInto(out, click, 0.f);
    return out;
}

// A cute chirp: a sine that rises and then falls, with a quick wobble.
Signal Chirp(Synth& s, float hz, float seconds, float rise, float gain) {
    // The pitch reaches hz * rise halfway through and then slides to slightly below where it
    // began: 500 Hz with a rise of 1.4 goes to 700 and ends at 450.
    Signal out = s.Render({.startHz = hz,
                           .endHz = hz * 0.9f,
                           .midHz = hz * rise,
                           .seconds = seconds,
                           .envelope = {0.02f, seconds * 0.9f, 0.3f, 0.05f},
                           .gain = gain,
                           .vibratoHz = 18.f,
                           .vibratoSemitones = 0.4f});
    // A little waveshaping gives it a reedy voice rather than a whistle.
    Signal octave = out;
    // Squares each sample but keeps its sign, which adds odd harmonics. The effect grows with
    // level: 0.5 becomes 0.15 while 0.1 becomes only 0.006. That makes the gain passed to Chirp
    // affect the tone color as well as the loudness.
    for (float& v : octave) v = v * std::abs(v) * 0.6f;
    Synth::MixInto(out, octave, 0.f);
    return out;
}

// The triangle doubles the marimba at the same pitch and start but stops sooner, so it thickens
// the attack and leaves the mallet tone to ring alone.
Signal DanceNote(Synth& s, float midi) {
    Signal out = s.Marimba(Hz(midi), 0.45f, 0.55f);
    Synth::MixInto(out,
                   s.Render({.wave = Waveform::Triangle,
                             .startHz = Hz(midi),
                             .seconds = 0.25f,
                             .envelope = Envelope::Pluck(0.2f),
                             .gain = 0.2f}),
                   0.f);
    return out;
}

// Each note is a triangle with a quieter tone an octave above that dies away sooner. Notes start
// one step apart whatever their length, so they overlap when noteSeconds is greater than step. An
// empty list gives an empty signal.
Signal Arpeggio(Synth& s, std::initializer_list<float> notes, float step, float noteSeconds, float gain) {
    Signal out;
    int i = 0;
    for (float n : notes) {
        Signal note = s.Render({.wave = Waveform::Triangle,
                                .startHz = Hz(n),
                                .seconds = noteSeconds,
                                .envelope = Envelope::Pluck(noteSeconds),
                                .gain = gain});
        Synth::MixInto(note,
                       s.Render({.startHz = Hz(n + 12),
                                 .seconds = noteSeconds,
                                 .envelope = Envelope::Pluck(noteSeconds * 0.6f),
                                 .gain = gain * 0.4f}),
                       0.f);
        Synth::MixInto(out, note, step * static_cast<float>(i++));
    }
    return out;
}

// Places count short high notes evenly from 0 up to, but not including, spread: five over 0.4 s
// start at 0, 0.08, 0.16, 0.24 and 0.32. More than six start the note list again, and a count of
// zero never reaches the division.
Signal Sparkles(Synth& s, int count, float spread, float gain) {
    Signal out;
    const float notes[] = {96, 100, 103, 108, 105, 101};
    for (int i = 0; i < count; ++i)
        Synth::MixInto(
            out,
            s.Render({.startHz = Hz(notes[i % 6]), .seconds = 0.15f, .envelope = Envelope::Pluck(0.12f), .gain = gain}),
            spread * static_cast<float>(i) / static_cast<float>(count));
    return out;
}

Signal EvolutionIntro(Synth& s) {
    // A swelling shimmer with a rising arpeggio: something magical is about to happen.
    Signal out = s.Noise(1.8f, {1.4f, 0.f, 1.f, 0.4f}, 0.25f);
    // Opens the filter over the length of the noise. It has to run while the noise is alone in the
    // signal, or the arpeggio and sparkles would be muffled as well.
    Synth::LowPass(out, 300.f, 5000.f);
    // Seven notes 0.18 s apart put the last start at 0.2 + 6 * 0.18 = 1.28 s. It ends at 1.78 s,
    // just as the 1.8 s noise does.
    Synth::MixInto(out, Arpeggio(s, {60, 64, 67, 72, 76, 79, 84}, 0.18f, 0.5f, 0.3f), 0.2f);
    Synth::MixInto(out, Sparkles(s, 6, 0.6f, 0.12f), 1.2f);
    Synth::Reverb(out, 1.3f, 0.35f, 0.3f);
    return out;
}

Signal NewItem(Synth& s) {
    Signal out = Arpeggio(s, {72, 76, 79}, 0.09f, 0.2f, 0.35f);
    Signal last = s.Render({.wave = Waveform::Triangle,
                            .startHz = Hz(84),
                            .seconds = 0.7f,
                            .envelope = {0.005f, 0.7f, 0.f, 0.05f},
                            .gain = 0.4f,
                            .vibratoHz = 6.f,
                            .vibratoSemitones = 0.15f});
    Synth::MixInto(
        last, s.Render({.startHz = Hz(76), .seconds = 0.7f, .envelope = {0.005f, 0.7f, 0.f, 0.05f}, .gain = 0.25f}),
        0.f);
    // The three quick notes start at 0, 0.09 and 0.18 s, so 0.27 s is the next beat of the same
    // run and the held note lands in rhythm. Changing the arpeggio's step or note count means
    // moving this too.
    Synth::MixInto(out, last, 0.27f);
    Synth::MixInto(out, Sparkles(s, 5, 0.4f, 0.12f), 0.3f);
    Synth::Reverb(out, 1.f, 0.25f, 0.2f);
    return out;
}

// One bell struck twice; the second, softer stroke falls while the first is still sounding.
Signal ShopBell(Synth& s) {
    Signal out = s.Bell(Hz(88), 0.9f, 0.45f);
    Synth::MixInto(out, s.Bell(Hz(88), 0.9f, 0.35f), 0.22f);
    return out;
}

Signal Buzzer(Synth& s) {
    Signal out;
    for (int i = 0; i < 2; ++i) {
        Signal b = s.Render({.wave = Waveform::Square,
                             .startHz = 170.f,
                             .endHz = 120.f,
                             .seconds = 0.18f,
                             .envelope = {0.005f, 0.f, 1.f, 0.04f},
                             .gain = 0.4f});
        Synth::LowPass(b, 1500.f);
        // Pulses of 0.18 s started 0.22 s apart leave 0.04 s of silence, enough to hear two buzzes
        // instead of one.
        Synth::MixInto(out, b, 0.22f * static_cast<float>(i));
    }
    return out;
}

Signal LoveCoo(Synth& s, bool second) {
    // A warm "aww": a soft tone that slides up and settles, with a slow wobble.
    float base = second ? Hz(69) : Hz(67);
    // Both variants climb to 1.5 times the base halfway through. The first then sinks back to 1.25
    // times, while the second carries on up to the octave.
    Signal out = s.Render({.wave = Waveform::Triangle,
                           .startHz = base,
                           .endHz = base * (second ? 2.f : 1.25f),
                           .midHz = base * 1.5f,
                           .seconds = 0.75f,
                           .envelope = {0.06f, 0.9f, 0.4f, 0.2f},
                           .gain = 0.35f,
                           .vibratoHz = 5.f,
                           .vibratoSemitones = 0.3f});
    // Runs before the high overtone is added, so that faint layer keeps its brightness.
    Synth::LowPass(out, 2500.f);
    Synth::MixInto(out,
                   s.Render({.startHz = base * 3.f,
                             .endHz = base * 3.5f,
                             .seconds = 0.7f,
                             .envelope = {0.1f, 0.5f, 0.f, 0.1f},
                             .gain = 0.08f}),
                   0.05f);
    Synth::Reverb(out, 1.f, 0.2f, 0.2f);
    return out;
}

// Noise whose filter opens when rising and closes otherwise, which the ear takes as movement up or
// down. The envelope times are fractions of seconds, so the swell keeps its proportions at
// different lengths. Transition uses it as its base layer.
Signal Whoosh(Synth& s, bool rising, float seconds) {
    Signal out = s.Noise(seconds, {seconds * 0.45f, 0.f, 1.f, seconds * 0.5f}, 0.8f);
    if (rising) {
        Synth::LowPass(out, 250.f, 5000.f);
    } else {
        Synth::LowPass(out, 4500.f, 250.f);
    }
    Synth::HighPass(out, 150.f);
    return out;
}

Signal Shuffle(Synth& s) {
    // Cards riffled faster and faster over a rising tone, like a prize wheel.
    Signal out;
    float t = 0.f, gap = 0.11f;
    int i = 0;
    // The first gaps are 0.11, 0.102 and 0.095 s, each 7 percent shorter than the one before.
    // After sixteen ticks the gap reaches its floor of 0.035 s, which keeps the 0.04 s ticks from
    // piling up on each other.
    while (t < 1.3f) {
        Signal tick = s.Noise(0.02f, Envelope::Pluck(0.018f), 0.5f);
        Synth::HighPass(tick, 2500.f);
        // The tick's pitch climbs in whole tones over five ticks, from 72 to 80, and then starts
        // over.
        Synth::MixInto(tick,
                       s.Render({.wave = Waveform::Triangle,
                                 .startHz = Hz(72.f + static_cast<float>(i % 5) * 2.f),
                                 .seconds = 0.04f,
                                 .envelope = Envelope::Pluck(0.035f),
                                 .gain = 0.25f}),
                       0.f);
        Synth::MixInto(out, tick, t);
        t += gap;
        gap = std::max(0.035f, gap * 0.93f);
        ++i;
    }
    // The glide covers two octaves in the same 1.3 s that bounds the tick loop; the two numbers
    // need to change together.
    Synth::MixInto(out,
                   s.Render({.wave = Waveform::Sine,
                             .startHz = Hz(60),
                             .endHz = Hz(84),
                             .seconds = 1.3f,
                             .envelope = {0.3f, 0.f, 1.f, 0.1f},
                             .gain = 0.15f}),
                   0.f);
    return out;
}

// The drop to 0.45 of the starting pitch, 520 to 234 Hz for example, gives the bounce, and the
// wide, fast vibrato gives the springy wobble.
Signal Boing(Synth& s, float hz, float seconds) {
    return s.Render({.startHz = hz,
                     .endHz = hz * 0.45f,
                     .seconds = seconds,
                     .envelope = Envelope::Pluck(seconds),
                     .gain = 0.6f,
                     .vibratoHz = 14.f,
                     .vibratoSemitones = 1.2f});
}

// The tone slides up one octave, and the three sparkles begin at 0.1, 0.15 and 0.2 s, so they
// carry on after it stops at 0.18 s.
Signal ExpSpawn(Synth& s, float midi) {
    Signal out = s.Render({.wave = Waveform::Triangle,
                           .startHz = Hz(midi),
                           .endHz = Hz(midi + 12),
                           .seconds = 0.18f,
                           .envelope = {0.005f, 0.2f, 0.3f, 0.03f},
                           .gain = 0.35f});
    Synth::MixInto(out, Sparkles(s, 3, 0.15f, 0.15f), 0.1f);
    return out;
}

// The octopus shopkeeper's bubbly voice: low wobbling bloops in a little tune.
Signal OctopusVoice(Synth& s, std::initializer_list<float> notes) {
    Signal out;
    int i = 0;
    for (float n : notes) {
        // Each bloop slides up three semitones through the written note. The layer below runs
        // between the same points an octave higher but takes 0.12 s, not 0.16, so it arrives
        // first.
        Signal bloop = s.Render({.startHz = Hz(n - 2),
                                 .endHz = Hz(n + 1),
                                 .seconds = 0.16f,
                                 .envelope = {0.01f, 0.15f, 0.4f, 0.03f},
                                 .gain = 0.55f,
                                 .vibratoHz = 11.f,
                                 .vibratoSemitones = 0.8f});
        Synth::MixInto(bloop,
                       s.Render({.wave = Waveform::Triangle,
                                 .startHz = Hz(n + 10),
                                 .endHz = Hz(n + 13),
                                 .seconds = 0.12f,
                                 .envelope = Envelope::Pluck(0.1f),
                                 .gain = 0.12f}),
                       0.f);
        // Steps of 0.15 s against bloops of 0.16 s let neighbors overlap slightly, which joins
        // them into one phrase.
        Synth::MixInto(out, bloop, 0.15f * static_cast<float>(i++));
    }
    return out;
}

Signal Transition(Synth& s, bool start) {
    Signal out = Whoosh(s, start, 0.5f);
    // Lowers the whoosh before the tones are added. Scaling the finished mix instead would be
    // undone by Normalize in Make.
    for (float& v : out) v *= 0.6f;
    if (start) {
        Synth::MixInto(out,
                       s.Render({.startHz = Hz(67),
                                 .endHz = Hz(79),
                                 .seconds = 0.45f,
                                 .envelope = {0.3f, 0.f, 1.f, 0.1f},
                                 .gain = 0.15f}),
                       0.05f);
    } else {
        // Two notes a fifth apart, placed late so that they ring out past the end of the 0.5 s
        // whoosh.
        Synth::MixInto(out, s.Marimba(Hz(72), 0.4f, 0.35f), 0.35f);
        Synth::MixInto(out, s.Marimba(Hz(79), 0.4f, 0.25f), 0.42f);
    }
    return out;
}

Signal HarpGliss(Synth& s) {
    Signal out;
    // Two octaves of a major pentatonic scale, where neighboring notes can ring together without
    // harsh clashes. That matters because each lasts 0.4 s and a new one starts every 0.045 s. The
    // loop bound below must match the number of entries.
    const float notes[] = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93};
    for (int i = 0; i < 10; ++i)
        Synth::MixInto(out,
                       s.Render({.wave = Waveform::Triangle,
                                 .startHz = Hz(notes[i]),
                                 .seconds = 0.4f,
                                 .envelope = Envelope::Pluck(0.35f),
                                 .gain = 0.25f}),
                       0.045f * static_cast<float>(i));
    Synth::Reverb(out, 1.1f, 0.3f, 0.3f);
    return out;
}

Signal Poof(Synth& s) {
    Signal out = s.Noise(0.35f, {0.01f, 0.3f, 0.f, 0.03f}, 0.9f);
    // The noise darkens from 3000 to 300 Hz as it fades; the low thump is mixed in afterwards and
    // so stays unfiltered.
    Synth::LowPass(out, 3000.f, 300.f);
    Synth::MixInto(
        out,
        s.Render({.startHz = 160.f, .endHz = 70.f, .seconds = 0.15f, .envelope = Envelope::Pluck(0.12f), .gain = 0.4f}),
        0.f);
    return out;
}

Signal EvoStepTap(Synth& s, int step) {
    // Each of the ten taps climbs the pentatonic scale; the last one rings out as a chord.
    const float scale[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
    // Steps count from 1, and the clamp keeps other values inside the table. Step 4 reads entry 3,
    // giving 67 + 7 = 74, and step 10 gives 88, on which the chord adds 92 and 95 to form a major
    // triad.
    float midi = 67.f + scale[std::clamp(step, 1, 10) - 1];
    Signal out = s.Bell(Hz(midi), 0.45f, 0.4f);
    Synth::MixInto(out, Pop(s), 0.f, 0.4f);
    if (step == 10) {
        Synth::MixInto(out, s.Bell(Hz(midi + 4), 0.9f, 0.3f), 0.08f);
        Synth::MixInto(out, s.Bell(Hz(midi + 7), 0.9f, 0.3f), 0.16f);
        Synth::MixInto(out, Sparkles(s, 5, 0.4f, 0.1f), 0.2f);
    }
    return out;
}

Signal Giggle(Synth& s, int kind) {
    // "Hee-hee-hee": short high blips falling in pitch.
    const int counts[] = {4, 5, 3};
    const float starts[] = {Hz(84), Hz(86), Hz(81)};
    Signal out;
    // kind indexes both tables directly, so it must be 0, 1 or 2, as MakeSignal passes.
    int n = counts[kind];
    for (int i = 0; i < n; ++i) {
        // Each blip starts 0.05 octave (0.6 semitone) below the one before, or 0.08 octave for
        // kind 2. Within itself a blip still rises by 12 percent, so the laugh falls in small
        // upward hops.
        float f = starts[kind] * std::exp2(-static_cast<float>(i) * (kind == 2 ? 0.08f : 0.05f));
        Signal blip = s.Render({.startHz = f,
                                .endHz = f * 1.12f,
                                .seconds = 0.085f,
                                .envelope = {0.008f, 0.08f, 0.3f, 0.015f},
                                .gain = 0.45f,
                                .vibratoHz = 30.f,
                                .vibratoSemitones = 0.6f});
        Synth::MixInto(out, blip, 0.11f * static_cast<float>(i));
    }
    return out;
}

Signal No(Synth& s, int kind) {
    // "Uh-uh": soft descending tones, in one, two or three steps.
    const float notes[3][3] = {{67, 62, 0}, {60, 0, 0}, {69, 65, 60}};
    Signal out;
    // A zero marks an unused slot and ends the phrase, so {60, 0, 0} plays one tone. The row for
    // kind 2 has no zero, and there the i < 3 test, made first, stops the loop before it reads
    // past the row.
    for (int i = 0; i < 3 && notes[kind][i] > 0.f; ++i) {
        float f = Hz(notes[kind][i]);
        float len = kind == 1 ? 0.45f : 0.18f;
        Signal n = s.Render({.wave = Waveform::Square,
                             .startHz = f,
                             .endHz = f * 0.94f,
                             .seconds = len,
                             .envelope = {0.01f, 0.f, 1.f, 0.06f},
                             .gain = 0.3f,
                             .vibratoHz = kind == 1 ? 7.f : 0.f,
                             .vibratoSemitones = kind == 1 ? 0.4f : 0.f});
        Synth::LowPass(n, 1200.f);
        // Tones of 0.18 s every 0.21 s leave a short pause between syllables. Kind 1 has a single,
        // longer tone, so the spacing does not affect it.
        Synth::MixInto(out, n, 0.21f * static_cast<float>(i));
    }
    return out;
}

// The switch has no default, so compilers can warn when a new enumerator lacks a case. Values that
// match no case drop through to the last return.
Signal MakeSignal(eSoundClips clip, Synth& s) {
    switch (clip) {
    case eSoundClips::burbuja1: return Bubbles(s, 1);
    case eSoundClips::burbuja2: return Bubbles(s, 2);
    case eSoundClips::burbuja3: return Bubbles(s, 3);
    case eSoundClips::evolutionIntro: return EvolutionIntro(s);
    case eSoundClips::monedas: return Coins(s);
    case eSoundClips::perlas: return Pearls(s);
    case eSoundClips::munch: return Munch(s);
    case eSoundClips::regadera: return Shower(s);
    case eSoundClips::tapburbuja: return Pop(s);
    case eSoundClips::axolote1: return Chirp(s, Hz(76), 0.3f, 1.4f, 0.5f);
    case eSoundClips::axolote2: {
        Signal out = Chirp(s, Hz(79), 0.2f, 1.3f, 0.45f);
        // Starts exactly when the first 0.2 s chirp ends, four semitones higher, so the pair
        // sounds like a question.
        Synth::MixInto(out, Chirp(s, Hz(83), 0.25f, 1.35f, 0.45f), 0.2f);
        return out;
    }
    // The four directions use notes of one major chord, so they fit together in whatever order
    // they are played.
    case eSoundClips::danceGameUp: return DanceNote(s, 79);
    case eSoundClips::danceGameDown: return DanceNote(s, 67);
    case eSoundClips::danceGameLeft: return DanceNote(s, 72);
    case eSoundClips::danceGameRight: return DanceNote(s, 76);
    case eSoundClips::newItem: return NewItem(s);
    case eSoundClips::bellStore: return ShopBell(s);
    case eSoundClips::minigameError: return Buzzer(s);
    case eSoundClips::axolotlLoveSound: return LoveCoo(s, false);
    case eSoundClips::axolotlLoveSound2: return LoveCoo(s, true);
    case eSoundClips::Whoosh1: return Whoosh(s, true, 0.4f);
    case eSoundClips::whoosh2: return Whoosh(s, false, 0.5f);
    case eSoundClips::shuffleGasha: return Shuffle(s);
    case eSoundClips::ballminigame1: return Boing(s, 520.f, 0.3f);
    case eSoundClips::ballminigame2: return Boing(s, 380.f, 0.35f);
    case eSoundClips::ballminigame3: return Boing(s, 700.f, 0.25f);
    case eSoundClips::expSpawn1: return ExpSpawn(s, 79);
    case eSoundClips::expSpawn2: return ExpSpawn(s, 84);
    case eSoundClips::pulpoFood: return OctopusVoice(s, {55, 50, 57});
    case eSoundClips::pulpoHats: return OctopusVoice(s, {50, 55, 59, 62});
    case eSoundClips::pulpoResearch: return OctopusVoice(s, {52, 52, 59});
    case eSoundClips::startTransition: return Transition(s, true);
    case eSoundClips::endTransition: return Transition(s, false);
    case eSoundClips::decorationTransition: return HarpGliss(s);
    case eSoundClips::itemPoof: return Poof(s);
    case eSoundClips::evoStepTap1:
    case eSoundClips::evoStepTap2:
    case eSoundClips::evoStepTap3:
    case eSoundClips::evoStepTap4:
    case eSoundClips::evoStepTap5:
    case eSoundClips::evoStepTap6:
    case eSoundClips::evoStepTap7:
    case eSoundClips::evoStepTap8:
    case eSoundClips::evoStepTap9:
    case eSoundClips::evoStepTap10:
        // Relies on the ten tap enumerators being consecutive and in order: evoStepTap4 is 3 above
        // evoStepTap1 and gives step 4. An enumerator inserted among them would shift the steps
        // after it.
        return EvoStepTap(s, static_cast<int>(clip) - static_cast<int>(eSoundClips::evoStepTap1) + 1);
    case eSoundClips::giggle: return Giggle(s, 0);
    case eSoundClips::giggle2: return Giggle(s, 1);
    case eSoundClips::giggle3: return Giggle(s, 2);
    case eSoundClips::no1: return No(s, 0);
    case eSoundClips::no2: return No(s, 1);
    case eSoundClips::no3: return No(s, 2);
    }
    return Pop(s); // a value outside the list still makes a harmless sound
}

// Buzzy and hissy sounds seem louder than pure ones at the same peak.
float PeakFor(eSoundClips clip) {
    switch (clip) {
    case eSoundClips::no1:
    case eSoundClips::no2:
    case eSoundClips::no3:
    case eSoundClips::minigameError: return 0.5f;
    case eSoundClips::regadera:
    case eSoundClips::Whoosh1:
    case eSoundClips::whoosh2:
    case eSoundClips::shuffleGasha:
    case eSoundClips::itemPoof: return 0.6f;
    default: return 0.8f;
    }
}

} // namespace

engine::SampleBuffer SoundBank::Make(eSoundClips clip) {
    // The seed depends only on the clip's number, and each call makes its own Synth, so clips made
    // earlier cannot alter the noise in this one. Renumbering the enum changes the seeds.
    Synth s(0x9E3779B9u ^ static_cast<std::uint32_t>(static_cast<int>(clip) + 1));
    Signal out = MakeSignal(clip, s);
    Synth::FadeOut(out, 0.01f); // never end on a click
    // Normalizing after the fade measures the peak of the final shape. The other way round, a clip
    // that is loudest at its very end would come out below its target.
    Synth::Normalize(out, PeakFor(clip));
    return Synth::ToBuffer(std::move(out));
}

engine::SampleBuffer SoundBank::MakeMusic(int trackIndex) {
    // Must come before the table lookup, which uses the index unchecked.
    if (trackIndex < 0 || trackIndex >= kMusicTrackCount) trackIndex = 0;
    // The aquarium's calm tune, then the party's: wistful, cheerful, exuberant.
    const MusicComposer::Style styles[kMusicTrackCount] = {
        {.bpm = 76.f, .keyMidi = 60.f, .minor = false, .melodyDensity = 0.45f, .marimba = false, .seed = 11},
        {.bpm = 72.f, .keyMidi = 62.f, .minor = true, .melodyDensity = 0.4f, .marimba = false, .seed = 23},
        {.bpm = 96.f, .keyMidi = 65.f, .minor = false, .melodyDensity = 0.6f, .marimba = true, .seed = 37},
        {.bpm = 116.f, .keyMidi = 67.f, .minor = false, .melodyDensity = 0.75f, .marimba = true, .seed = 51},
    };
    // No fade here, unlike in Make: silencing the end would leave a dip each time the loop comes
    // round.
    return Synth::ToBuffer(MusicComposer::Compose(styles[trackIndex]));
}

} // namespace content::sound
