// A C++ program that does nothing: the least time that starting one can take.
int main() {}
