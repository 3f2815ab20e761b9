/*
 * Fills each drawn picture sheet and both green-light pictures when the store is made, leaving the
 * tile sheet to be loaded later.
 */
#include "frm_clips.h"

#include "game/shell/window_art.h"

namespace quilmar
{

FrmClips::FrmClips()
{
    clpDigits.setPicture(window_art::ledDigitsSheet());
    clpBlueDigitsA.setPicture(window_art::blueDigitsSheet(17));
    clpBlueDigitsB.setPicture(window_art::blueDigitsSheet(15));
    clpNotes.setPicture(window_art::notesSheet());
    imgGreenLight = {window_art::greenLight(false), window_art::greenLight(true)};
}

} // namespace quilmar
