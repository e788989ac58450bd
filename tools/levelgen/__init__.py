"""Content generators and checks for the game's packaged levels, sets and daily puzzles."""
