// The game controller's boundary: the messages other objects send it with
// vGetInfo(-255, msg, a, b), answered in the mailbox of the host record.
#pragma once

enum GameMsg : int {
  GMSG_QUERY = 1,       // a is one of GameQuery
  GMSG_RESET = 2,
  GMSG_EVENT = 3,       // a rider event (RiderEvent), variant, value in InfoValue
  GMSG_ANNOUNCE = 4,
  GMSG_P1CONTROLS = 6,  // player 1's control bits for this tick
  GMSG_P2CONTROLS = 7,
  GMSG_WIPEOUT = 8,
  GMSG_PRONE = 9,
};

// Sub-codes of GMSG_QUERY.
enum GameQuery : int {
  GQ_WAVETABLE = 1,
  GQ_PLAYERBYTES = 2,
  GQ_WAVESECONDS = 3,
  GQ_PLAYERS = 5,
  GQ_DIRECTION = 6,
};
