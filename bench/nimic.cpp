// A program that does nothing, linked as the checker is: the floor of its start-up, what the C
// library's own start costs before main.

int main() { return 0; }
